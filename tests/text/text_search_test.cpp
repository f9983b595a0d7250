#include "text/text_search.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"
#include "form/form_run.hpp"
#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::FormRun;
using testing::trimmed;

// Searching the work file: case ignored, within one record or on into the next where a long
// line was cut, from a place on.
TEST(FindInWorkFile, FindsTheFirstPlaceFromAPlaceOn) {
    FormRun run(testing::joinLines(
        {"Alpha beta", "gamma BETA delta", std::string(70, 'x') + "abcdefghij",
         "Johann M\u00dcLLER and REN\u00c9E", std::string(76, 'y') + "ab", "cd"}));
    const WorkFile& work = run.app.work;
    const LoadedText& loaded = run.app.window.loaded;
    const std::int64_t end = work.workFileRecords();
    const struct {
        const char* text;
        TextPlace from;
        std::optional<TextPlace> found;
    } cases[] = {
        {"beta", {2, 1}, TextPlace{2, 7}},
        {"BETA", {2, 8}, TextPlace{3, 7}},
        {"beta", {3, 8}, std::nullopt},
        {"gamma", {2, 81}, TextPlace{3, 1}},  // from past a record's end: the next record
        {"fgh", {1, 1}, TextPlace{4, 76}},    // ends at the record's end (the line goes on)
        {"hij", {1, 1}, TextPlace{4, 78}},    // on into the rest of the cut line
        {"yabc", {1, 1}, std::nullopt},       // never on into another line
        {"alpha", {1, 1}, TextPlace{2, 1}},
        {"", {1, 1}, std::nullopt},
        // Letters of the PC set fold by Unicode case folding too.
        {"m\u00FCller", {1, 1}, TextPlace{6, 8}},
        {"ren\u00E9"
         "e",
         {1, 1},
         TextPlace{6, 19}},
        {"M\u00DCLLER", {1, 1}, TextPlace{6, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(findInWorkFile(work, loaded, c.text, c.from, end), c.found);
    }
    EXPECT_EQ(findInWorkFile(work, loaded, "delta", {2, 1}, 3),
              std::nullopt);  // records before 3 only
}

// In a text the PC set does not hold, case is folded by Unicode, one character for one, and
// a wide character takes its two cells.
TEST(FindInWorkFile, FoldsCaseByUnicode) {
    FormRun run(testing::joinLines(
        {"\u00DE\u00D3RODDSD\u00D3TTIR \u00C6gir",
         "\u03A0\u0391\u03A0\u0391\u0394\u038C\u03A0\u039F\u03A5\u039B\u039F\u03A3",
         "\u674E\u660E (Li Ming) I\u015EIK", "\u0416\u0443\u043A\u043E\u0432"}));
    const WorkFile& work = run.app.work;
    ASSERT_EQ(run.app.window.loaded.layout, WorkLayout::Unicode);
    const std::int64_t end = work.workFileRecords();
    const struct {
        const char* text;
        std::optional<TextPlace> found;
    } cases[] = {
        {"\u00FE\u00F3roddsd\u00F3ttir", TextPlace{2, 1}},
        {"\u00E6GIR", TextPlace{2, 15}},
        {"\u03C0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2",
         TextPlace{3, 1}},  // final sigma
        {"\u660E (li", TextPlace{4, 3}},
        {"\u0131\u015F\u0131k", TextPlace{4, 16}},
        {"\u0436\u0423\u043A", TextPlace{5, 1}},
        {"\u0416\u0443\u043A\u043E\u0432\u0430", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(findInWorkFile(work, run.app.window.loaded, c.text, {1, 1}, end), c.found);
    }
}

// A wide character in the last cell of a cut line has its right half beyond the record: a
// text across that end is found all the same, and never across the end of a line.
TEST(FindInWorkFile, AcrossAWideCharacterInTheLastCell) {
    FormRun run(testing::joinLines({std::string(77, 'x') + "\u674E\u5C0F\u9F8D (Lee)",
                                    std::string(77, 'y') + "\u674E", "\u5C0F"}));
    const WorkFile& work = run.app.work;
    ASSERT_EQ(work.cellAt(2, 78), U'\u674E');
    const struct {
        const char* text;
        std::optional<TextPlace> found;
    } cases[] = {
        {"\u674E\u5C0F", TextPlace{2, 78}},
        {"x\u674E\u5C0F\u9F8D (lee", TextPlace{2, 77}},
        {"\u5C0F\u9F8D", TextPlace{3, 1}},
        {"y\u674E\u5C0F", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(
            findInWorkFile(work, run.app.window.loaded, c.text, {1, 1}, work.workFileRecords()),
            c.found);
    }
}

// A place that runs on from the last record of one read into the first of the next.
TEST(FindInWorkFile, APlaceAcrossTwoReadsOfACutLine) {
    std::vector<std::string> lines(kSearchBlockRecords - 2, "filler");
    lines.push_back(std::string(75, '.') +
                    "QUILLWORT");  // records kSearchBlockRecords and the next
    FormRun run(testing::joinLines(lines));
    EXPECT_EQ(findInWorkFile(run.app.work, run.app.window.loaded, "quillwort", {1, 1},
                             run.app.work.workFileRecords()),
              (TextPlace{static_cast<std::int64_t>(kSearchBlockRecords), 76}));
}

struct SearchRun : FormRun {
    SearchRun() : FormRun(testing::numberedLines(40)) {}
    void search(std::string_view text) {
        key(charKey('/'));
        type(text);
        key(kEnter);
        run();
    }
    int row() const { return app.window.row; }
    int column() const { return app.window.column; }
    std::string keyLine() const { return trimmed(FormRun::row(12)); }
};

const std::string kTextKeyLine =
    "\x1b\x18\x19\x1a Cursor    <B>egin     <E>nd     <F>ile    <DEL>ete   <ESC> to DOS   <H>elp";

TEST(Search, FindsAPlaceOnALaterPageAndPagesTheWindow) {
    SearchRun run;
    run.search("LINE 35");
    EXPECT_EQ(run.FormRun::row(13).substr(0, 7), "line 35");
    EXPECT_EQ(run.row(), 13);
    EXPECT_EQ(run.column(), 1);
    EXPECT_EQ(run.screen().cursorRow(), 13);
    EXPECT_EQ(run.keyLine(), trimmed(kTextKeyLine));

    // n: the next place of the same text; on the page shown, the window stays.
    SearchRun next;
    next.search("ne 1");
    EXPECT_EQ(next.row(), 13);  // "line 1" on the first row
    EXPECT_EQ(next.column(), 3);
    next.key(charKey('n'));
    next.run();
    EXPECT_EQ(next.row(), 22);  // "line 10"
    EXPECT_EQ(next.FormRun::row(13).substr(0, 7), "line 1 ");
    next.key(charKey('N'));
    next.run();
    EXPECT_EQ(next.row(), 23);  // "line 11"
}

TEST(Search, GoesOnFromTheTopAndSaysSo) {
    SearchRun run;
    run.search("line 38");
    ASSERT_EQ(run.FormRun::row(13).substr(0, 7), "line 38");
    run.search("line 2");
    EXPECT_EQ(run.FormRun::row(13).substr(0, 7), "line 2 ");
    EXPECT_EQ(run.row(), 13);
    EXPECT_EQ(run.keyLine(), "  Found after going on from the top: line 2");
    EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
    run.key(kDown);  // the next key brings the key line back and still counts
    run.run();
    EXPECT_EQ(run.keyLine(), trimmed(kTextKeyLine));
    EXPECT_EQ(run.row(), 14);
}

TEST(Search, NotFoundAndEscLeaveTheCursorWhereItWas) {
    SearchRun run;
    run.goTo(15, 4);
    run.search("nowhere");
    EXPECT_EQ(run.keyLine(), "  Not found: nowhere");
    EXPECT_EQ(run.row(), 15);
    EXPECT_EQ(run.column(), 4);
    EXPECT_EQ(run.screen().cursorRow(), 15);
    EXPECT_EQ(run.screen().cursorColumn(), 4);

    SearchRun esc;
    esc.goTo(15, 4);
    esc.key(charKey('/'));
    esc.type("line 3");
    esc.key(kEsc);
    esc.run();
    EXPECT_EQ(esc.step.id, StepId::TextKeyLoop);
    EXPECT_EQ(esc.keyLine(), trimmed(kTextKeyLine));
    EXPECT_EQ(esc.row(), 15);
    EXPECT_EQ(esc.column(), 4);
    esc.key(charKey('n'));  // nothing was searched for: n does nothing
    esc.run();
    EXPECT_EQ(esc.row(), 15);
    EXPECT_EQ(esc.column(), 4);
}

}  // namespace
}  // namespace gleaner
