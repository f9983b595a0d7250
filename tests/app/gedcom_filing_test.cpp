#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "normalise/date_normaliser.hpp"
#include "support/gedcom_run.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {
namespace {

using testing::FilingRun;
using testing::kHeader;
using testing::trimmed;

TEST(GedcomFiling, WorkedExampleAsTheThirdPerson) {
    FilingRun run;
    for (const char* surname : {"First", "Second"}) {
        run.typeInto(SurName, surname);
        run.console.press({charKey('F'), charKey('F')});  // F files, F answers the sex prompt
    }
    run.typeInto(SurName, "Smith");
    run.typeInto(Giv1, "John");
    run.typeInto(Giv2, "Henry");
    run.console.press(charKey('E'));
    for (int f = SurName; f < SEX; ++f) run.console.press(kRight);
    run.console.press(charKey('M'));
    run.typeInto(DOB, "12 March 1850");
    run.typeInto(POB1, "Boston");
    run.typeInto(POB2, "Suffolk");
    run.typeInto(POB3, "MA");
    run.typeInto(DOD, "abt 1900");
    run.typeInto(NoteLine1, "Born at home.");
    run.console.press({charKey('f'), kEsc});
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"), kHeader +
                                           "0 @I1@ INDI\r\n1 NAME   /FIRST/\r\n1 SEX F\r\n"
                                           "0 @I2@ INDI\r\n1 NAME   /SECOND/\r\n1 SEX F\r\n"
                                           "0 @I3@ INDI\r\n"
                                           "1 NAME John Henry /SMITH/\r\n"
                                           "1 SEX M\r\n"
                                           "1 BIRT\r\n"
                                           "2 DATE  12 Mar 1850\r\n"
                                           "2 PLAC Boston, Suffolk, MA\r\n"
                                           "1 DEAT\r\n"
                                           "2 DATE Abt   1900\r\n"
                                           "1 NOTE Born at home.\r\n"
                                           "0 TRLR\r\n");
}

TEST(GedcomFiling, AStopInTheTextWindowWritesTheTrailer) {
    FilingRun run;
    run.typeInto(SurName, "Doe");
    run.console.press({charKey('F'), charKey('M')});
    run.console.pressStop();
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.dir.read("OUT.GED"),
              kHeader + "0 @I1@ INDI\r\n1 NAME   /DOE/\r\n1 SEX M\r\n0 TRLR\r\n");
    EXPECT_FALSE(run.dir.exists("TXTIN"));
}

// A form without any name files nobody: row 12 says so until the next key, which still counts.
TEST(GedcomFiling, AFormWithoutANameIsNotFiled) {
    FilingRun run;
    run.typeInto(DOB, "12 May 1870");
    run.console.press(charKey('F'));
    run.run();
    ASSERT_FALSE(run.ended);
    EXPECT_EQ(trimmed(run.row(12)), "  Nothing to file: the form holds no name");
    EXPECT_EQ(run.screen().cell(12, 1).colours, kReverse);
    EXPECT_EQ(run.screen().cell(12, 79).colours, kReverse);
    EXPECT_EQ(run.dir.read("OUT.GED"), kHeader + "0 TRLR\r\n");
    EXPECT_EQ(run.app.form.person.value(DOB), normaliseDate("12 May 1870").text);

    run.console.press(kDown);
    run.resume(Step{StepId::TextKeyLoop});
    EXPECT_EQ(run.row(12).substr(0, 79), std::string(kTextKeyLine));
    EXPECT_EQ(run.app.window.row, 14);
    run.console.press({kEsc, kEsc});  // the date is not filed: Esc asks, Esc leaves anyway
    run.resume(Step{StepId::TextKeyLoop});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"), kHeader + "0 TRLR\r\n");
}

// Blanks marked from an empty row show no name on the form, and file nobody either.
TEST(GedcomFiling, ANameOfBlanksIsNoName) {
    FilingRun run;
    run.typeInto(SurName, "   ");
    run.typeInto(Giv1, " ");
    run.console.press({charKey('F'), charKey('M')});  // M would answer a sex prompt
    run.run();
    EXPECT_EQ(run.dir.read("OUT.GED"), kHeader + "0 TRLR\r\n");
    EXPECT_EQ(run.app.form.person.value(SurName), "   ");
    EXPECT_EQ(run.app.form.person.value(SEX), "");
}

TEST(GedcomFiling, AStopAtTheSexPromptWritesTheTrailerAndFilesNobody) {
    FilingRun run;
    run.typeInto(SurName, "Doe");
    run.console.press(charKey('F'));
    run.console.pressStop();
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"), kHeader + "0 TRLR\r\n");
}

TEST(GedcomFiling, AFailedFilingSaysWhyAndKeepsThePersonAndTheNumber) {
    FilingRun run;
    run.typeInto(SurName, "Doe");
    run.console.press({charKey('F'), charKey('M')});
    run.typeInto(SurName, "Roe");
    run.run();  // keys end in the text window, with Roe on the form
    ASSERT_FALSE(run.ended);
    const std::string filed = run.dir.read("OUT.GED");
    std::filesystem::rename(run.dir / "OUT.GED", run.dir / "AWAY.GED");

    run.console.press({charKey('F'), charKey('F')});
    run.resume(Step{StepId::TextKeyLoop});  // the keys end while the message waits for a key
    EXPECT_EQ(trimmed(run.row(12)), "Not filed: OUT.GED: No such file or directory");
    EXPECT_EQ(run.screen().cell(12, 1).colours, kReverse);
    EXPECT_EQ(run.app.gedcom.nextIndividualNumber, 2);
    EXPECT_FALSE(run.dir.exists("OUT.GED"));

    std::filesystem::rename(run.dir / "AWAY.GED", run.dir / "OUT.GED");
    run.console.press(charKey(' '));
    run.resume(
        Step{StepId::FilingFailed});  // back in the text window, the person still on the form
    EXPECT_EQ(run.row(12).substr(0, 79), std::string(kTextKeyLine));
    EXPECT_NE(run.row(1).find("ROE"), std::string::npos);
    EXPECT_EQ(run.app.form.person.value(SEX), "F");

    run.console.press({charKey('F'), kEsc});
    run.resume(Step{StepId::TextKeyLoop});
    ASSERT_TRUE(run.ended);
    // The second record goes where the trailer stood.
    EXPECT_EQ(run.dir.read("OUT.GED"),
              filed.substr(0, filed.size() - 8) +
                  "0 @I2@ INDI\r\n1 NAME   /ROE/\r\n1 SEX F\r\n0 TRLR\r\n");
}

}  // namespace
}  // namespace gleaner
