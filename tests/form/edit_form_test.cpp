#include <gtest/gtest.h>

#include "form/capture_form.hpp"
#include "form/form_run.hpp"
#include "normalise/date_normaliser.hpp"
#include "normalise/state_names.hpp"

namespace gleaner {
namespace {

using testing::FormRun;
using testing::joinLines;

std::string padded(std::string text, std::size_t width = 79) {
    text.resize(width, ' ');
    return text;
}

struct Position {
    int row;
    int column;
};

const std::string kTextKeyLine =
    "\x1b\x18\x19\x1a Cursor    <B>egin     <E>nd     <F>ile    <DEL>ete   <ESC> to DOS   <H>elp";

// The text window has the keyboard again, as after every store.
void expectBackInTheTextWindow(const FormRun& run) {
    EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
    EXPECT_EQ(run.row(12).substr(0, 79), kTextKeyLine);
    EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
    EXPECT_EQ(run.screen().windowFirst(), 13);
    EXPECT_EQ(run.screen().windowLast(), 25);
    EXPECT_EQ(run.screen().colours(), kNormal);
    EXPECT_EQ(run.screen().cursorRow(), run.app.window.row);
    EXPECT_EQ(run.screen().cursorColumn(), run.app.window.column);
    EXPECT_TRUE(run.screen().cursorShown());
    EXPECT_EQ(run.app.window.mark.capture, "");
    EXPECT_FALSE(run.app.window.mark.active);
}

TEST(EditForm, EnteringTheFormGivesItTheKeyboard) {
    FormRun run;
    run.key(charKey('E'));
    run.run();
    EXPECT_EQ(run.console.beeps(), 1);
    EXPECT_EQ(run.row(12).substr(0, 79),
              "\x1b\x18\x19\x1a Cursor   <S>urname    <N>otes    <ENTER>    <INS>ert   <DEL>   See "
              "No<T>es");
    EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
    EXPECT_EQ(run.screen().windowFirst(), 1);
    EXPECT_EQ(run.screen().windowLast(), 13);
    EXPECT_EQ(run.screen().colours(), kBright);
    EXPECT_EQ(run.app.form.currentField, SurName);
}

TEST(EditForm, LongBlockIsCutToSeventeenAndRepaintedWhole) {
    FormRun run;
    const int start = run.columnOf(14, "Johann");
    const std::string block = "Johann Friedrich Wilhelm ";  // 25 characters
    ASSERT_EQ(run.cells(14, start, 25), block);
    const std::string before = run.row(14);
    run.store(14, start, 25, Giv1);

    EXPECT_EQ(run.person().value(Giv1), "Johann Friedrich ");
    EXPECT_EQ(run.cells(1, 36, 17), "Johann Friedrich ");
    EXPECT_TRUE(run.allColoured(1, 36, 52, kBright));
    EXPECT_EQ(run.cells(1, 30, 6), "Giv1: ");
    EXPECT_EQ(run.cells(1, 54, 6), "Giv2: ");
    EXPECT_EQ(run.row(14), before);
    EXPECT_TRUE(run.allColoured(14, 1, 80, kNormal));
    EXPECT_EQ(run.app.window.row, 14);
    EXPECT_EQ(run.app.window.column, start + 25);
    // The cut rings the bell once more and row 12 says what was kept, until the next key.
    EXPECT_EQ(run.console.beeps(), 3);
    EXPECT_EQ(run.row(12).substr(0, 79), padded("  Cut to 17 characters: Johann Friedrich "));
    EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
    EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
    run.key(kDown);
    run.run();
    EXPECT_EQ(run.app.window.row, 15);  // the key still counts
    expectBackInTheTextWindow(run);

    // A value that fits says nothing.
    FormRun fits;
    fits.store(14, start, 17, Giv1);
    EXPECT_EQ(fits.console.beeps(), 2);
    expectBackInTheTextWindow(fits);
}

TEST(EditForm, SurNameIsShownInCapitalsButKeptAsCaptured) {
    FormRun run;
    run.store(14, 5, 6, SurName);  // "smith,"
    EXPECT_EQ(run.person().value(SurName), "smith,");
    EXPECT_EQ(run.cells(1, 11, 6), "SMITH,");
    EXPECT_TRUE(run.allColoured(1, 11, 16, kBright));
    EXPECT_EQ(run.cells(14, 5, 6), "smith,");  // the block as marked
    EXPECT_EQ(run.app.window.column, 11);
    expectBackInTheTextWindow(run);

    // Other name fields are shown as stored.
    run.store(14, 5, 5, Giv3);
    EXPECT_EQ(run.cells(2, 9, 5), "smith");
}

TEST(EditForm, DatesGoThroughTheNormaliser) {
    const struct {
        Field field;
        DateParts Person::*parts;
        int row, column;
    } cases[] = {
        {DOB, &Person::birthDate, 3, 9},
        {DCHR, &Person::christeningDate, 4, 60},
        {DOD, &Person::deathDate, 5, 9},
        {DBUR, &Person::burialDate, 6, 60},
    };
    const NormalisedDate expected = normaliseDate("12 May 1870");
    ASSERT_NE(expected.text, "12 May 1870");
    ASSERT_LE(expected.text.size(), 20u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        FormRun run;
        const int start = run.columnOf(14, "12 May 1870");
        run.store(14, start, 11, c.field);
        EXPECT_EQ(run.person().value(c.field), expected.text);
        EXPECT_EQ(run.person().*c.parts, expected.parts);
        EXPECT_EQ(run.cells(c.row, c.column, 20),
                  expected.text + std::string(20 - expected.text.size(), ' '));
        EXPECT_TRUE(run.allColoured(
            c.row, c.column, c.column + static_cast<int>(expected.text.size()) - 1, kBright));
        EXPECT_EQ(run.cells(14, start, 11), "12 May 1870");  // repainted as marked
        EXPECT_TRUE(run.allColoured(14, start, start + 10, kNormal));
        EXPECT_EQ(run.app.window.column, start + 11);
        expectBackInTheTextWindow(run);
    }
}

TEST(EditForm, StatePartsAreAbbreviated) {
    const std::string state = "Massachusetts";
    const std::string abbreviated = abbreviateState(state);
    ASSERT_NE(abbreviated, state);
    const struct {
        Field field;
        std::string value;
    } cases[] = {{POB3, abbreviated}, {POD3, abbreviated}, {POB2, state}, {POD1, state}};
    for (const auto& c : cases) {
        FormRun run;
        run.store(15, run.columnOf(15, state), static_cast<int>(state.size()), c.field);
        EXPECT_EQ(run.person().value(c.field), c.value) << c.field;
    }
}

TEST(EditForm, EnterWithAnEmptyBufferEmptiesTheField) {
    const struct {
        Field field;
        int row, column, width;
    } cases[] = {
        {Giv2, 1, 60, 17}, {DOB, 3, 9, 20}, {POB3, 4, 9, 17}, {DCHR, 4, 60, 20}, {SEX, 2, 60, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        FormRun run;
        run.key(charKey('e'));
        run.toField(c.field);
        run.key(kIns);
        run.type("12 May 1870 Mass");
        run.key(kEnter);
        run.run();
        ASSERT_NE(run.person().value(c.field), "");

        run.key(charKey('e'));
        run.toField(c.field);
        run.key(kEnter);
        run.run();
        EXPECT_EQ(run.person().value(c.field), "");
        EXPECT_EQ(run.cells(c.row, c.column, c.width),
                  std::string(static_cast<std::size_t>(c.width), ' '));
        expectBackInTheTextWindow(run);
    }
}

TEST(EditForm, DelEmptiesAFieldAndRepaintsTheBlock) {
    for (const Field field : {SurName, DOB, POB3}) {
        SCOPED_TRACE(field);
        FormRun run;
        run.key(charKey('e'));
        run.toField(field);
        run.key(kIns);
        run.type("1 Jun 1901");
        run.key(kEnter);
        run.run();
        ASSERT_NE(run.person().value(field), "");

        const int start = run.columnOf(14, "Johann");
        run.markAndEnter(14, start, 6);
        run.toField(field);
        run.key(kDel);
        run.run();
        EXPECT_EQ(run.person().value(field), "");
        const Position entry = field == SurName ? Position{1, 11}
                               : field == DOB   ? Position{3, 9}
                                                : Position{4, 9};
        EXPECT_EQ(run.cells(entry.row, entry.column, 17), std::string(17, ' '));
        EXPECT_TRUE(run.allColoured(14, 1, 80, kNormal));
        EXPECT_EQ(run.cells(14, start, 6), "Johann");
        EXPECT_EQ(run.app.window.column, start + 6);
        expectBackInTheTextWindow(run);
    }
}

TEST(EditForm, TStoresSeeNotesIntoAnEmptyDateField) {
    const NormalisedDate seeNotes = normaliseDate("NNNN");
    for (const auto& [field, key] : {std::pair{DCHR, charKey('T')}, std::pair{DOB, charKey('t')},
                                     std::pair{DBUR, charKey('T')}}) {
        SCOPED_TRACE(field);
        FormRun run;
        run.goTo(16, 7);
        run.key(charKey('e'));
        run.toField(field);
        run.key(key);
        run.run();
        EXPECT_EQ(run.person().value(field), seeNotes.text);
        EXPECT_EQ(*run.person().datePartsFor(field), seeNotes.parts);
        EXPECT_EQ(run.app.window.column, 8);  // nothing to repaint
        EXPECT_EQ(run.cells(16, 1, 10), "abcdefghij");
        expectBackInTheTextWindow(run);
    }

    // With a block marked, T means nothing.
    FormRun marked;
    marked.markAndEnter(14, marked.columnOf(14, "12 May"), 6);
    marked.toField(DCHR);
    marked.key(charKey('T'));
    marked.run();
    EXPECT_EQ(marked.step.id, StepId::EditForm);
    EXPECT_EQ(marked.person().value(DCHR), "");
    EXPECT_EQ(marked.app.window.mark.capture, "12 May");
}

TEST(EditForm, InsTypesAValueAndRepaintsTheBlock) {
    FormRun run;
    const int start = run.columnOf(14, "Johann");
    run.markAndEnter(14, start, 6);
    run.key(kIns);
    run.type("smith");
    run.key(kEnter);
    run.run();
    EXPECT_EQ(run.person().value(SurName), "smith");
    EXPECT_EQ(run.cells(1, 11, 17), "SMITH            ");
    EXPECT_TRUE(run.allColoured(1, 11, 15, kBright));
    EXPECT_TRUE(run.allColoured(14, 1, 80, kNormal));
    EXPECT_EQ(run.app.window.column, start + 5 + 1);
    expectBackInTheTextWindow(run);

    // A typed date is normalised too.
    FormRun date;
    date.keys({charKey('e'), kDown, kDown});
    date.key(kIns);
    date.type("12 May 1870");
    date.key(kEnter);
    date.run();
    EXPECT_EQ(date.person().value(DOB), normaliseDate("12 May 1870").text);
}

// Typing stops at what the field keeps: each further character rings the bell and is not
// shown, so no label is overwritten.
TEST(EditForm, TypingStopsAtSeventeenCharacters) {
    FormRun during;
    during.keys({charKey('e'), kRight, kIns});
    during.type("abcdefghijklmnopqrstuvwxy");  // 25 into Giv1
    during.run();
    EXPECT_EQ(during.cells(1, 36, 18), "abcdefghijklmnopq ");
    EXPECT_EQ(during.cells(1, 54, 6), "Giv2: ");
    EXPECT_EQ(during.console.beeps(), 1 + 8);

    FormRun run;
    run.keys({charKey('e'), kRight, kRight, kIns});
    run.type("abcdefghijklmnopqrst");
    run.key(kEnter);
    run.run();
    EXPECT_EQ(run.person().value(Giv2), "abcdefghijklmnopq");
    EXPECT_EQ(run.cells(1, 60, 21), "abcdefghijklmnopq    ");
    EXPECT_EQ(run.cells(2, 1, 8), "  Giv3: ");
    EXPECT_EQ(run.console.beeps(), 1 + 3 + 1);
    expectBackInTheTextWindow(run);

    // A date field's value area is 20 columns: all of the typed text is overwritten.
    FormRun date;
    date.key(charKey('e'));
    date.toField(DCHR);
    date.key(kIns);
    date.type("12 May 1870 xxxxx");
    date.key(kEnter);
    date.run();
    const std::string normalised = normaliseDate("12 May 1870 xxxxx").text;
    ASSERT_LE(normalised.size(), 20u);
    EXPECT_EQ(date.person().value(DCHR), normalised);
    EXPECT_EQ(date.cells(4, 60, 20), normalised + std::string(20 - normalised.size(), ' '));
}

// A date whose text is longer than its 20 columns is shown cut there; the field keeps it all.
TEST(EditForm, ALongDateTextNeverRunsOverTheNextLabel) {
    // A text this long is no longer read as a date; whatever is shown stays in its value area.
    const std::string marked = "abt 12 Dec 1850/1851999999";
    FormRun run(joinLines({marked, "second"}));
    run.store(13, 1, static_cast<int>(marked.size()), DCHR);
    const std::string date = run.person().value(DCHR);
    EXPECT_EQ(date, normaliseDate(marked).text);
    EXPECT_EQ(run.cells(4, 60, 20), (date + std::string(20, ' ')).substr(0, 20));
    EXPECT_EQ(run.cells(5, 1, 8), "  DOD : ");
}

TEST(EditForm, FAndMOnSex) {
    for (const auto& [key, value] :
         {std::pair{'F', "F"}, std::pair{'f', "F"}, std::pair{'M', "M"}, std::pair{'m', "M"}}) {
        SCOPED_TRACE(key);
        FormRun run;
        run.markAndEnter(14, 5, 5);
        run.toField(SEX);
        run.key(charKey(key));
        run.run();
        EXPECT_EQ(run.person().value(SEX), value);
        EXPECT_EQ(run.cell(2, 60), (Cell{static_cast<std::uint8_t>(value[0]), kBright}));
        EXPECT_TRUE(run.allColoured(14, 1, 80, kNormal));  // the block is repainted
        EXPECT_EQ(run.app.window.column, 10);
        expectBackInTheTextWindow(run);
    }
}

TEST(EditForm, TextCursorStaysWithinTheRow) {
    FormRun empty;
    empty.goTo(18, 80);
    empty.keys({charKey('e'), kEnter});
    empty.run();
    EXPECT_EQ(empty.app.window.column, 80);
    expectBackInTheTextWindow(empty);

    FormRun edge;
    edge.store(16, 78, 3, Giv1);
    EXPECT_EQ(edge.person().value(Giv1), "   ");
    EXPECT_EQ(edge.app.window.column, 80);
    EXPECT_TRUE(edge.allColoured(16, 1, 80, kNormal));
    expectBackInTheTextWindow(edge);

    FormRun whole;
    whole.markAndEnter(14, 1, 80);
    whole.toField(NoteLine2);
    whole.keys({kEnter, charKey('L')});
    whole.run();
    EXPECT_EQ(whole.app.window.column, 80);
    EXPECT_TRUE(whole.allColoured(14, 1, 80, kNormal));
}

// Control bytes are stored as they are; a NUL cell is captured as a blank, and the blanks
// that NUL cells at the end of a block would add are dropped: no NUL is ever stored.
TEST(EditForm, ControlBytesAreStoredAndNulCellsAreBlanks) {
    const std::string control = std::string("\x01\x07\x1b[2J\x7f", 7) + '\0' + "\x02";
    ASSERT_EQ(control.size(), 9u);
    std::string stored = control;
    stored[7] = ' ';
    FormRun run(joinLines({"x" + control + "y", "second"}));
    run.store(13, 2, 9, Giv1);
    EXPECT_EQ(run.person().value(Giv1), stored);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(run.cell(1, 36 + i),
                  (Cell{static_cast<std::uint8_t>(stored[static_cast<std::size_t>(i)]), kBright}));
        EXPECT_EQ(run.cell(13, 2 + i),
                  (Cell{static_cast<std::uint8_t>(control[static_cast<std::size_t>(i)]), kNormal}));
    }

    // Past the end marker the window shows a line of NUL bytes.
    FormRun nul(joinLines({"one", "two", "three"}));
    nul.goTo(24, 1);
    nul.key(kDown, 2);
    nul.run();
    ASSERT_EQ(nul.row(24).substr(0, 78), std::string(78, '\0'));
    nul.store(24, 1, 3, Giv3);
    EXPECT_EQ(nul.person().value(Giv3), "");
    EXPECT_EQ(nul.cell(2, 9), (Cell{' ', kBright}));
    EXPECT_EQ(nul.cell(24, 2), (Cell{0, kNormal}));
    EXPECT_EQ(nul.app.window.column, 4);
}

TEST(EditForm, AskSexTakesFMOrC) {
    const struct {
        Key key;
        std::string sex;
    } cases[] = {{charKey('F'), "F"}, {charKey('f'), "F"}, {charKey('M'), "M"},
                 {charKey('m'), "M"}, {charKey('C'), ""},  {charKey('c'), ""}};
    for (const auto& c : cases) {
        FormRun run;
        const int beeps = run.console.beeps();
        run.keys({charKey('x'), kEnter, kEsc, charKey('S'), kDel, c.key});
        CaptureForm form{run.app.console, run.app.work, run.app.window, run.app.form,
                         run.app.workPath};
        form.askSex();
        EXPECT_EQ(run.person().value(SEX), c.sex);
        EXPECT_EQ(run.console.keysLeft(), 0u);
        EXPECT_EQ(run.console.beeps(), beeps + 1);
        EXPECT_EQ(
            run.row(12).substr(0, 79),
            "    ** SEX has not been entered.  Press <F>emale, <M>ale, or <C>ontinue **     ");
        EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
        EXPECT_EQ(run.screen().colours(), kNormal);
        EXPECT_EQ(run.screen().windowFirst(), 1);
        EXPECT_EQ(run.screen().windowLast(), 13);
        EXPECT_EQ(run.cells(2, 60, 17), std::string(17, ' '));  // the field is not drawn
    }
}

TEST(EditForm, FilingWithoutSexAsksForIt) {
    FormRun run;
    run.store(14, 5, 5, SurName);
    run.key(charKey('F'));
    run.run();
    EXPECT_EQ(run.row(12).substr(0, 79),
              "    ** SEX has not been entered.  Press <F>emale, <M>ale, or <C>ontinue **     ");
    EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
    EXPECT_EQ(run.person().value(SurName), "smith");
    EXPECT_EQ(run.cells(1, 11, 5), "SMITH");
}

// Thousands of marks, stores and cancels leave nothing behind.
TEST(EditForm, ManyStoresAndCancelsInOneRun) {
    FormRun run;
    std::vector<std::string> page;
    for (int r = 13; r <= 24; ++r) page.push_back(run.row(r));
    for (int i = 0; i < 1500; ++i) {
        run.store(14, 5, 5, SurName);
        run.goTo(16, 3);
        run.keys({charKey('b'), kRight, kLeft, kLeft});  // marked and cancelled
        run.run();
        run.markAndEnter(16, 3 + i % 20, 7);
        run.keys({charKey('n'), kEnter});
        if (i > 0) run.key(charKey('l'));
        run.run();
        ASSERT_EQ(run.step.id, StepId::TextKeyLoop) << i;
    }
    EXPECT_EQ(run.person().value(SurName), "smith");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_LE(run.person().note(k).content.size(), 79u);
        EXPECT_LE(run.person().note(k).display.size(), 79u);
    }
    // Every note line filled up: the last one has no room for one more piece, and row 12 says
    // so until the next key.
    EXPECT_GE(run.person().note(5).content.size(), 70u);
    EXPECT_NE(run.row(12).find("No room in the notes"), std::string::npos);
    run.key(kIns);
    run.run();
    for (int r = 13; r <= 24; ++r) {
        EXPECT_EQ(run.row(r), page[static_cast<std::size_t>(r - 13)]);
        EXPECT_TRUE(run.allColoured(r, 1, 80, kNormal));
    }
    expectBackInTheTextWindow(run);
}

}  // namespace
}  // namespace gleaner
