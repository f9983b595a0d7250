// A date that becomes See Notes keeps its wording in the notes, led by the field's label.
#include <gtest/gtest.h>

#include <string>

#include "form/form_run.hpp"
#include "normalise/date_normaliser.hpp"

namespace gleaner {
namespace {

using testing::FormRun;

constexpr char kEnd = kLineEndMark;
constexpr char kStart = kNoteStartMark;

TEST(DateWording, ASeeNotesDateGoesIntoTheNotesAsANewNote) {
    FormRun run;
    // "3 Jun 1901 at Salem": a place left over, so not one date.
    run.store(18, 8, 19, DBUR);
    EXPECT_EQ(run.person().value(DBUR), "See Notes");
    EXPECT_EQ(run.person().note(1).content, std::string(" DBUR: 3 Jun 1901 at Salem") + kEnd);
    EXPECT_EQ(run.cells(7, 1, 26), "DBUR: 3 Jun 1901 at Salem ");
    EXPECT_TRUE(run.allColoured(7, 1, 25, kBright));

    // A second one follows as a note of its own; a date read right adds nothing.
    run.store(14, run.columnOf(14, "born 12"), 9, DOB);
    run.store(14, run.columnOf(14, "12 May"), 11, DCHR);
    EXPECT_EQ(run.person().value(DOB), "See Notes");
    EXPECT_EQ(run.person().value(DCHR), " 12 May 1870");
    EXPECT_EQ(run.person().note(1).content, std::string(" DBUR: 3 Jun 1901 at Salem") + kEnd +
                                                kStart + "DOB: born 12 M" + kEnd);
    EXPECT_EQ(run.person().note(1).display, "DBUR: 3 Jun 1901 at Salem\\\\DOB: born 12 M");
    EXPECT_EQ(run.row(12).substr(0, 6), "\x1b\x18\x19\x1a C");
}

// Code 0 and code 1 in the text are the notes' own marks: in the wording they become blanks.
TEST(DateWording, MarksInTheWordingBecomeBlanks) {
    constexpr char kText[] = "born\x01 1850\x00 or so\r\n";
    FormRun run(std::string(kText, sizeof kText - 1));
    run.store(13, 1, 17, DOD);
    EXPECT_EQ(run.person().value(DOD), "See Notes");
    EXPECT_EQ(run.person().note(1).content, std::string(" DOD: born  1850  or so") + kEnd);
}

TEST(DateWording, TheSeeNotesKeyAddsNoNote) {
    FormRun run;
    run.keys({charKey('e'), kDown, kDown, charKey('T')});
    run.run();
    EXPECT_EQ(run.person().value(DOB), "See Notes");
    EXPECT_EQ(run.person().note(1).content, "");
}

TEST(DateWording, FullNotesAreToldOnRowTwelve) {
    FormRun run;
    for (int k = 1; k <= kNoteLines; ++k) {
        run.app.form.person.note(k) = {std::string(70, 'x') + kEnd, std::string(70, 'x')};
    }
    const Person before = run.person();
    run.store(18, 8, 19, DBUR);
    EXPECT_EQ(run.person().value(DBUR), "See Notes");
    for (int k = 1; k <= kNoteLines; ++k) EXPECT_EQ(run.person().note(k).content, before.note(k).content);
    EXPECT_NE(run.row(12).find("No room in the notes"), std::string::npos);
    EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
    EXPECT_EQ(run.screen().cursorRow(), run.app.window.row);

    // A later note line with room takes it.
    FormRun later;
    later.app.form.person.note(1) = {std::string(70, 'x') + kEnd, std::string(70, 'x')};
    later.store(18, 8, 19, DBUR);
    EXPECT_EQ(later.person().note(2).content, std::string(1, kStart) + "DBUR: 3 Jun 1901 at Salem" + kEnd);
    EXPECT_EQ(later.cells(8, 1, 27), "\\\\DBUR: 3 Jun 1901 at Salem");
}

// Typing stops at 17 characters: a year cut to its first two digits is not read as 19xx.
TEST(DateWording, ATypedDateCutInItsYearBecomesSeeNotes) {
    FormRun run;
    run.keys({charKey('e'), kDown, kDown, kIns});
    run.type("Before   10/12/1850");
    run.key(kEnter);
    run.run();
    EXPECT_EQ(normaliseDate("Before   10/12/18").text, "Bef 12 Oct 1918");
    EXPECT_EQ(run.person().value(DOB), "See Notes");
    EXPECT_EQ(run.person().note(1).content, std::string(" DOB: Before   10/12/18") + kEnd);
}

}  // namespace
}  // namespace gleaner
