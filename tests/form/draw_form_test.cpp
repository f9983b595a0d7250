#include <gtest/gtest.h>

#include "form/form_run.hpp"

namespace gleaner {
namespace {

using testing::FormRun;
using testing::kSampleLines;

const std::string kTextKeyLine =
    "\x1b\x18\x19\x1a Cursor    <B>egin     <E>nd     <F>ile    <DEL>ete   <ESC> to DOS   <H>elp";

// An 80-column row with texts placed at the given columns.
std::string rowWith(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string row(80, ' ');
    for (const auto& [column, text] : parts)
        row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return row;
}

const std::string kFormRows[6] = {
    rowWith({{1, "SurName : "}, {30, "Giv1: "}, {54, "Giv2: "}}),
    rowWith({{1, "  Giv3: "}, {29, "Title: "}, {54, "SEX : "}}),
    rowWith({{1, "  DOB : "}, {30, "POB1: "}, {54, "POB2: "}}),
    rowWith({{1, "  POB3: "}, {30, "POB4: "}, {54, "DCHR: "}}),
    rowWith({{1, "  DOD : "}, {30, "POD1: "}, {54, "POD2: "}}),
    rowWith({{1, "  POD3: "}, {30, "POD4: "}, {54, "DBUR: "}}),
};

std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

void expectEmptyForm(const FormRun& run) {
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(run.row(r), kFormRows[r - 1]) << "row " << r;
    for (int r = 7; r <= 11; ++r) EXPECT_EQ(run.row(r), std::string(80, ' ')) << "row " << r;
    for (int r = 1; r <= 11; ++r) EXPECT_TRUE(run.allColoured(r, 1, 80, kNormal)) << "row " << r;
    EXPECT_EQ(run.row(12), kTextKeyLine + " ");
    EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
    EXPECT_EQ(run.cell(12, 80).colours, kNormal);
}

TEST(DrawForm, WorkingScreenAfterStartUp) {
    FormRun run;
    expectEmptyForm(run);
    for (int r = 13; r <= 24; ++r) {
        EXPECT_EQ(run.row(r), padded(kSampleLines[static_cast<std::size_t>(r - 13)]))
            << "row " << r;
        EXPECT_TRUE(run.allColoured(r, 1, 80, kNormal)) << "row " << r;
    }
    EXPECT_EQ(run.row(25), std::string(80, ' '));

    const Screen& s = run.screen();
    EXPECT_EQ(s.cursorRow(), 13);
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_TRUE(s.cursorShown());
    EXPECT_EQ(s.windowFirst(), 13);
    EXPECT_EQ(s.windowLast(), 25);
    EXPECT_EQ(s.colours(), kNormal);
    EXPECT_EQ(run.app.window.nextRecord, 14);
    EXPECT_FALSE(run.app.window.mark.active);
    EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
    EXPECT_EQ(run.console.beeps(), 0);
}

TEST(DrawForm, DelInTheTextWindowEmptiesTheFormAndShowsTheSamePage) {
    FormRun run;
    run.store(14, 5, 5, SurName);
    run.store(14, run.columnOf(14, "12 May 1870"), 11, DOB);
    run.store(15, 6, 11, NoteLine1);
    ASSERT_FALSE(run.person().value(SurName).empty());
    ASSERT_FALSE(run.person().value(DOB).empty());
    ASSERT_FALSE(run.person().note(1).content.empty());
    // Scroll the window down by two lines, so the page is not the first.
    run.goTo(24, 7);
    run.key(kDown, 2);
    run.run();
    ASSERT_EQ(run.row(13), padded(kSampleLines[2]));
    std::vector<std::string> page;
    for (int r = 13; r <= 24; ++r) page.push_back(run.row(r));

    run.key(kDel);
    run.run();
    expectEmptyForm(run);
    for (int r = 13; r <= 24; ++r)
        EXPECT_EQ(run.row(r), page[static_cast<std::size_t>(r - 13)]) << "row " << r;
    EXPECT_EQ(run.screen().cursorRow(), 13);
    EXPECT_EQ(run.screen().cursorColumn(), 1);
    EXPECT_EQ(run.screen().windowFirst(), 13);
    EXPECT_FALSE(run.app.window.keepPlace);
    for (int f = SurName; f <= DBUR; ++f)
        EXPECT_EQ(run.person().value(static_cast<Field>(f)), "") << "field " << f;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(run.person().note(k).content, "");
        EXPECT_EQ(run.person().note(k).display, "");
    }
    EXPECT_EQ(run.app.window.mark.capture, "");
}

// A fill that draws fewer than twelve records blanks the rows below them, whatever the page
// before left there.
TEST(DrawForm, ARedrawnShortLastPageLeavesNothingOfTheOldPageBelow) {
    FormRun run;  // fourteen lines
    run.goTo(24, 1);
    run.key(kDown, 3);  // the last two lines, then the end marker
    run.run();
    ASSERT_NE(run.row(24).find("** END OF FILE **"), std::string::npos);
    run.key(kDel);
    run.run();
    EXPECT_EQ(run.row(23),
              testing::kSampleLines[13] + std::string(80 - testing::kSampleLines[13].size(), ' '));
    EXPECT_EQ(run.row(24), std::string(80, ' '));
}

}  // namespace
}  // namespace gleaner
