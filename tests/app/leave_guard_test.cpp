// Esc in the text window while the person on the form is not filed.
#include <gtest/gtest.h>

#include <string>

#include "support/gedcom_run.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {
namespace {

using testing::FilingRun;
using testing::kHeader;

// Doe typed into SurName, the text cursor moved off its first place, then Esc.
struct GuardRun : FilingRun {
    GuardRun() {
        typeInto(SurName, "Doe");
        console.press({kPgDn, kDown, kDown, kRight});
        run();  // the keys end in the text window
        before = console.screen();
        console.press(kEsc);
        resume(Step{StepId::TextKeyLoop});  // the keys end at the question
    }
    Screen before;
};

TEST(LeaveGuard, AsksOnRowTwelveInTheKeyLinesColours) {
    GuardRun run;
    ASSERT_FALSE(run.ended);
    EXPECT_EQ(run.row(12).substr(0, 79), std::string(kLeaveGuardLine));
    EXPECT_EQ(run.screen().cell(12, 1).colours, kReverse);
    EXPECT_EQ(run.screen().cell(12, 79).colours, kReverse);
    EXPECT_EQ(run.screen().cell(12, 80).colours, kNormal);
    EXPECT_TRUE(run.dir.exists("TXTIN"));
}

TEST(LeaveGuard, FFilesThePersonAsInTheTextWindow) {
    GuardRun run;
    run.console.press({charKey('f'), charKey('M')});  // F files; the sex is asked for first
    run.resume(Step{StepId::LeaveProgram});
    ASSERT_FALSE(run.ended);
    EXPECT_TRUE(run.app.form.person.empty());
    EXPECT_EQ(run.row(12).substr(0, 79), std::string(kTextKeyLine));

    run.console.press(kEsc);  // an empty form leaves at once
    run.resume(Step{StepId::TextKeyLoop});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"),
              kHeader + "0 @I1@ INDI\r\n1 NAME   /DOE/\r\n1 SEX M\r\n0 TRLR\r\n");
}

TEST(LeaveGuard, EscLeavesWithoutFiling) {
    GuardRun run;
    run.console.press(kEsc);
    run.resume(Step{StepId::LeaveProgram});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.dir.read("OUT.GED"), kHeader + "0 TRLR\r\n");
    EXPECT_FALSE(run.dir.exists("TXTIN"));
}

TEST(LeaveGuard, AnyOtherKeyGoesBackToTheSameScreen) {
    for (const Key key : {charKey('x'), kDown, kEnter, kDel}) {
        GuardRun run;
        run.console.press(key);
        run.resume(Step{StepId::LeaveProgram});
        ASSERT_FALSE(run.ended);
        for (int r = 1; r <= kScreenRows; ++r) {
            for (int c = 1; c <= kScreenColumns; ++c)
                ASSERT_EQ(run.screen().cell(r, c), run.before.cell(r, c)) << r << "," << c;
        }
        EXPECT_EQ(run.screen().cursorRow(), run.before.cursorRow());
        EXPECT_EQ(run.screen().cursorColumn(), run.before.cursorColumn());
        EXPECT_EQ(run.screen().windowFirst(), run.before.windowFirst());
        EXPECT_EQ(run.app.form.person.value(SurName), "Doe");
    }
}

}  // namespace
}  // namespace gleaner
