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
    EXPECT_EQ(run.person().note(1).content,
              std::string(" DBUR: 3 Jun 1901 at Salem") + kEnd + kStart + "DOB: born 12 M" + kEnd);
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
    for (int k = 1; k <= kNoteLines; ++k)
        EXPECT_EQ(run.person().note(k).content, before.note(k).content);
    EXPECT_NE(run.row(12).find("No room in the notes"), std::string::npos);
    EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
    EXPECT_EQ(run.screen().cursorRow(), run.app.window.row);

    // A later note line with room takes it.
    FormRun later;
    later.app.form.person.note(1) = {std::string(70, 'x') + kEnd, std::string(70, 'x')};
    later.store(18, 8, 19, DBUR);
    EXPECT_EQ(later.person().note(2).content,
              std::string(1, kStart) + "DBUR: 3 Jun 1901 at Salem" + kEnd);
    EXPECT_EQ(later.cells(8, 1, 27), "\\\\DBUR: 3 Jun 1901 at Salem");
}

// A date is typed on row 12 and read whole, up to 78 characters.
TEST(TypedDates, AreReadWhole) {
    struct Case {
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {"abt 3 Feb 1750/51", "Abt 3 Feb 1750/1751"},  // 17, ending in a short number
        {"2/02/1602/3", " 2 Feb 1602/1603"},
        {"1816/17, 8/26", " 26 Aug 1816/1817"},
        {"abt. 3 Feb 1750/51", "Abt 3 Feb 1750/1751"},  // 18
        {"12 September 1859 to 22 January 1901", "See Notes"},
        {"Baptized the fourteenth day of May in the year of our Lord 1781 ", " 14 May 1781"},
    };
    EXPECT_EQ(cases[0].typed.size(), 17u);
    EXPECT_EQ(cases[3].typed.size(), 18u);
    for (const Case& c : cases) {
        FormRun run;
        run.keys({charKey('e'), kDown, kDown, kIns});
        run.type(c.typed);
        run.key(kEnter);
        run.run();
        EXPECT_EQ(run.person().value(DOB), c.shown) << c.typed;
        EXPECT_EQ(run.person().note(1).content.empty(), c.shown != "See Notes") << c.typed;
    }
    // 60 characters.
    const std::string sixty = "on the fourteenth day of May in the year of our Lord 1781 AD";
    EXPECT_EQ(sixty.size(), 60u);
    FormRun run;
    run.keys({charKey('e'), kDown, kDown, kIns});
    run.type(sixty);
    run.key(kEnter);
    run.run();
    EXPECT_EQ(run.person().value(DOB), " 14 May 1781");
}

// A key refused at the limit cuts the text: it is never read as if it were whole.
TEST(TypedDates, ACutTextIsNotRead) {
    const std::string typed = "12 September 1859" + std::string(61, ' ') + "to 22 January 1901";
    FormRun run;
    run.keys({charKey('e'), kDown, kDown, kIns});
    run.type(typed);
    run.key(kEnter);
    run.run();
    EXPECT_EQ(run.person().value(DOB), "See Notes");
    EXPECT_EQ(run.person().note(1).content, std::string(" DOB: 12 September 1859") + kEnd);
}

// The wording note goes when its date is replaced or emptied; the other fields' notes stay.
TEST(DateWording, TheNoteFollowsItsDate) {
    const auto typeInto = [](FormRun& run, std::initializer_list<Key> toField,
                             std::string_view text) {
        run.key(charKey('e'));
        run.keys(toField);
        run.key(kIns);
        run.type(text);
        run.key(kEnter);
        run.run();
    };
    FormRun run;
    typeInto(run, {charKey('b')}, "between 1850 and 1855");
    typeInto(run, {charKey('d')}, "about the time of the war");
    typeInto(run, {charKey('u')}, "soon after");
    EXPECT_EQ(run.person().note(1).content, std::string(" DOB: between 1850 and 1855") + kEnd +
                                                kStart + "DOD: about the time of the war" + kEnd +
                                                kStart + "DBUR: soon after" + kEnd);
    // Replaced by a real date: only DOD's note goes.
    typeInto(run, {charKey('d')}, "3 May 1901");
    EXPECT_EQ(run.person().value(DOD), " 3 May 1901");
    EXPECT_EQ(run.person().note(1).content, std::string(" DOB: between 1850 and 1855") + kEnd +
                                                kStart + "DBUR: soon after" + kEnd);
    EXPECT_EQ(run.person().note(1).display, "DOB: between 1850 and 1855\\\\DBUR: soon after");
    // Emptied with Del: DOB's note goes, the first note of line 1.
    run.keys({charKey('e'), charKey('b'), kDel});
    run.run();
    EXPECT_EQ(run.person().value(DOB), "");
    EXPECT_EQ(run.person().note(1).content, std::string(" DBUR: soon after") + kEnd);
    EXPECT_EQ(run.cells(7, 1, 20), "DBUR: soon after    ");
    // Replaced by another wording: the new note takes the old one's place.
    typeInto(run, {charKey('u')}, "the next spring");
    EXPECT_EQ(run.person().note(1).content, std::string(" DBUR: the next spring") + kEnd);
}

}  // namespace
}  // namespace gleaner
