#include <gtest/gtest.h>

#include <string>

#include "support/gedcom_run.hpp"

namespace gleaner {
namespace {

using testing::kHeader;

// Line 2 of the text is longer than a row: the loading cuts it, and "March" stands on the
// row that goes on with it. The date is marked from there across the end of line 2.
const std::string kText =
    "HARLAN\r\n" + std::string(78, 'a') + "born March\r\n12, 1831, in Greene\r\n";

struct CitingRun : testing::FilingRun {
    CitingRun() : FilingRun(kText) {}
};

TEST(Citations, LinesOfTheFileAcrossCutLinesAndAMarkOverTwoLines) {
    CitingRun run;
    run.console.press({charKey('W'), kEnter});  // HARLAN, line 1, into SurName
    run.console.press({kDown, kDown, kHome});
    for (int i = 0; i < 5; ++i) run.console.press(kRight);
    run.console.press(
        {charKey('B'), kCtrlRight, kCtrlRight, kCtrlRight, charKey('E'), charKey('B'), kEnter});
    run.typeInto(Giv1, "Josiah");  // typed: cites nothing
    run.console.press({charKey('F'), charKey('M'), kEsc});
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"),
              kHeader +
                  "0 @S1@ SOUR\r\n1 TITL S\r\n1 NOTE Text file: a.txt\r\n"
                  "0 @I1@ INDI\r\n1 NAME Josiah  /HARLAN/\r\n1 SEX M\r\n"
                  "1 BIRT\r\n2 DATE  12 Mar 1831\r\n"
                  "2 SOUR @S1@\r\n3 PAGE Lines 2-3\r\n3 DATA\r\n4 TEXT March 12, 1831\r\n"
                  "1 SOUR @S1@\r\n2 PAGE Lines 1-3\r\n"
                  "0 TRLR\r\n");
}

// Harlan filed, Moore declared his spouse, with the date of lines 2 and 3 marked as the
// marriage date. The page drawn after a filing starts at the top marker.
void marryMooreToHarlan(CitingRun& run) {
    run.typeInto(SurName, "Harlan");
    run.console.press({charKey('F'), charKey('M'), charKey('=')});
    run.typeInto(SurName, "Moore");
    run.console.press({charKey('8'), kDown, kDown, kDown, kHome});
    for (int i = 0; i < 5; ++i) run.console.press(kRight);
    run.console.press({charKey('B'), kCtrlRight, kCtrlRight, kCtrlRight, charKey('E')});
    run.console.press({charKey('M'), charKey('1'), kEnter});
}

TEST(Citations, TheMarriageCitesTheLinesItWasMarkedFrom) {
    CitingRun run;
    marryMooreToHarlan(run);  // the place typed
    run.console.press({charKey('E'), charKey('M'), charKey('4'), kIns});
    run.console.type("pennsylvania");
    run.console.press(kEnter);
    run.run();
    EXPECT_NE(run.row(12).find("Spouse of #1 HARLAN m. 12 Mar 1831 PA "), std::string::npos)
        << run.row(12);
    run.console.press({charKey('F'), charKey('F'), kEsc});
    run.resume(Step{StepId::TextKeyLoop});
    ASSERT_TRUE(run.ended);
    const std::string file = run.dir.read("OUT.GED");
    EXPECT_NE(file.find("0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 MARR\r\n"),
              std::string::npos)
        << file;
    EXPECT_NE(
        file.find(
            "2 DATE  12 Mar 1831\r\n2 PLAC  , , PA\r\n2 SOUR @S1@\r\n3 PAGE Lines 2-3\r\n3 DATA\r\n"
            "4 TEXT March 12, 1831\r\n"),
        std::string::npos)
        << file;
    // The source record comes before the first record that cites it.
    EXPECT_LT(file.find("0 @S1@ SOUR"), file.find("0 @F1@ FAM"));
}

// Taken back, the filing that wrote the text's source record and a family takes both back:
// the file is as before it, the relation and its marriage are on the form again, and filing
// again writes the source record anew.
TEST(Citations, ATakeBackTakesTheSourceAndTheFamilyBackAndKeepsTheMarriage) {
    CitingRun run;
    marryMooreToHarlan(run);
    run.run();
    const std::string before = run.dir.read("OUT.GED");
    const Relation declared = run.app.form.relation;
    run.console.press({charKey('F'), charKey('F'), charKey('T'), charKey('T')});
    run.resume(Step{StepId::TextKeyLoop});
    EXPECT_EQ(run.dir.read("OUT.GED"), before);
    EXPECT_FALSE(run.app.gedcom.sourceInFile);
    EXPECT_EQ(run.app.gedcom.nextFamilyNumber, 1);
    EXPECT_EQ(run.app.form.relation.kind, declared.kind);
    EXPECT_EQ(run.app.form.relation.marriage.date, declared.marriage.date);
    EXPECT_TRUE(run.app.form.relation.marriage.dateFrom.marked());
    EXPECT_NE(run.row(12).find("Taken back: MOORE"), std::string::npos) << run.row(12);

    run.console.press({kDown, charKey('F'), charKey('F'), kEsc});  // the message goes first
    run.resume(Step{StepId::TextKeyLoop});
    ASSERT_TRUE(run.ended);
    const std::string file = run.dir.read("OUT.GED");
    EXPECT_NE(file.find("0 @S1@ SOUR\r\n"), std::string::npos) << file;
    EXPECT_NE(
        file.find("0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 MARR\r\n2 DATE  12 Mar 1831\r\n"),
        std::string::npos)
        << file;
}

}  // namespace
}  // namespace gleaner
