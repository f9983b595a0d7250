#include <gtest/gtest.h>

#include <string>

#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;

// A run appending to OUT.GED, which holds `content`, from the text "a.txt".
struct AppendRun : ProgramRun {
    explicit AppendRun(const std::string& content, const std::string& text = "a.txt") {
        dir.write(text, "HARLAN, JOSIAH\r\nMOORE, ELIZA\r\n");
        dir.write("OUT.GED", content);
        startGedcom(text, "", "OUT.GED");
        console.press(charKey('A'));
    }
    // Files a person whose surname is marked from the window's second row, after the keys given.
    void fileMarked(std::initializer_list<Key> before = {}) {
        console.press(before);
        console.press(
            {charKey('8'), kDown, kHome, charKey('W'), kEnter, charKey('F'), charKey('M')});
    }
};

const std::string kHead = "0 HEAD\r\n1 CHAR UTF-8\r\n";

TEST(FamilyAppend, NumbersGoOnAfterTheHighestAndTheTextKeepsItsOneSource) {
    AppendRun run(kHead +
                  "0 @I7@ INDI\r\n1 FAMS @F4@\r\n"
                  "0 @F4@ FAM\r\n1 HUSB @I7@\r\n"
                  "0 @S2@ SOUR\r\n1 TITL a.txt\r\n1 NOTE Text file: a.txt\r\n"
                  "0 @S5@ SOUR\r\n1 TITL other\r\n1 NOTE Text file: b.txt\r\n"
                  "0 TRLR\r\n");
    run.fileMarked();
    run.fileMarked({charKey('=')});
    run.console.press(kEsc);
    run.run();
    ASSERT_TRUE(run.ended);
    const std::string file = run.dir.read("OUT.GED");
    // No new source record: the text's one is cited.
    EXPECT_EQ(file.find("0 @S6@"), std::string::npos) << file;
    // The first page starts at line 1, the page after a filing at the top marker: each mark
    // takes the row's second line.
    EXPECT_EQ(file.substr(file.find("0 @I8@")),
              "0 @I8@ INDI\r\n1 NAME   /MOORE/\r\n1 SEX M\r\n1 SOUR @S2@\r\n2 PAGE Line 2\r\n1 "
              "FAMS @F5@\r\n"
              "0 @I9@ INDI\r\n1 NAME   /HARLAN/\r\n1 SEX M\r\n1 FAMS @F5@\r\n1 SOUR @S2@\r\n2 PAGE "
              "Line 1\r\n"
              "0 @F5@ FAM\r\n1 HUSB @I8@\r\n1 WIFE @I9@\r\n"
              "0 TRLR\r\n");
}

TEST(FamilyAppend, ANewTextGetsASourceAfterTheHighest) {
    AppendRun run(kHead + "0 @S3@ SOUR\r\n1 NOTE Text file: b.txt\r\n0 TRLR\r\n", "a.txt");
    run.fileMarked();
    run.console.press(kEsc);
    run.run();
    EXPECT_NE(run.dir.read("OUT.GED").find(
                  "0 @S4@ SOUR\r\n1 TITL a.txt\r\n1 NOTE Text file: a.txt\r\n0 @I1@ INDI"),
              std::string::npos);
}

TEST(FamilyAppend, AFileARunLeftWithoutItsTrailerGetsItsLinksCompleted) {
    // As a kill after the third filing leaves it: the husband lacks FAMS, the family a child.
    AppendRun run(
        kHead +
        "0 @I1@ INDI\r\n1 SEX M\r\n"
        "0 @I2@ INDI\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
        "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n"
        "0 @I3@ INDI\r\n1 FAMC @F1@\r\n"
        "0 @I4@ INDI\r\n1 SEX F\r\n1 FAMS @F9@\r\n");  // a family not in the file stays as it is
    run.console.press(kEsc);
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"),
              kHead +
                  "0 @I1@ INDI\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
                  "0 @I2@ INDI\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
                  "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n"
                  "0 @I3@ INDI\r\n1 FAMC @F1@\r\n"
                  "0 @I4@ INDI\r\n1 SEX F\r\n1 FAMS @F9@\r\n"
                  "0 TRLR\r\n");
}

}  // namespace
}  // namespace gleaner
