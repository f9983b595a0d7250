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
    FormRun run(testing::joinLines({"Alpha beta", "gamma BETA delta", std::string(70, 'x') + "abcdefghij",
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
        {"fgh", {1, 1}, TextPlace{4, 76}},  // ends at the record's end (the line goes on)
        {"hij", {1, 1}, TextPlace{4, 78}},  // on into the rest of the cut line
        {"yabc", {1, 1}, std::nullopt},     // never on into another line
        {"alpha", {1, 1}, TextPlace{2, 1}},
        {"", {1, 1}, std::nullopt},
        // PC letters fold as the names' capitals do: \x81 (u umlaut), \x82 (e acute).
        {"m\x81ller", {1, 1}, TextPlace{6, 8}},
        {"ren\x82" "e", {1, 1}, TextPlace{6, 19}},
        {"M\x9aLLER", {1, 1}, TextPlace{6, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(findInWorkFile(work, loaded, c.text, c.from, end), c.found);
    }
    EXPECT_EQ(findInWorkFile(work, loaded, "delta", {2, 1}, 3), std::nullopt);  // records before 3 only
}

// A place that runs on from the last record of one read into the first of the next.
TEST(FindInWorkFile, APlaceAcrossTwoReadsOfACutLine) {
    std::vector<std::string> lines(kSearchBlockRecords - 2, "filler");
    lines.push_back(std::string(75, '.') + "QUILLWORT");  // records kSearchBlockRecords and the next
    FormRun run(testing::joinLines(lines));
    EXPECT_EQ(findInWorkFile(run.app.work, run.app.window.loaded, "quillwort", {1, 1}, run.app.work.workFileRecords()),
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
