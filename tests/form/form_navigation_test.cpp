#include <gtest/gtest.h>

#include <vector>

#include "form/form_run.hpp"
#include "text/help_screen.hpp"

namespace gleaner {
namespace {

using testing::FormRun;

struct Position {
    int row;
    int column;
};

// Where the form cursor stands on each field, 1-23.
const Position kEntry[23] = {
    {1, 11}, {1, 36}, {1, 60}, {2, 9},  {2, 36}, {2, 60}, {3, 9},  {3, 36},
    {3, 60}, {4, 9},  {4, 36}, {4, 60}, {5, 9},  {5, 36}, {5, 60}, {6, 9},
    {6, 36}, {6, 60}, {7, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1},
};

// Enters the form, goes to field `from` with Right, presses the keys; returns the field reached.
int fieldAfter(FormRun& run, int from, std::initializer_list<Key> keys) {
    run.key(charKey('e'));
    run.toField(from);
    run.keys(keys);
    run.run();
    const int field = run.app.form.currentField;
    const Position at = kEntry[field - 1];
    EXPECT_EQ(run.screen().cursorRow(), at.row) << "field " << field;
    EXPECT_EQ(run.screen().cursorColumn(), at.column) << "field " << field;
    EXPECT_TRUE(run.screen().cursorShown());
    return field;
}

TEST(FormNavigation, RightVisitsEveryEntryPosition) {
    for (int field = SurName; field <= NoteLine5; ++field) {
        FormRun run;
        EXPECT_EQ(fieldAfter(run, field, {}), field);
    }
}

TEST(FormNavigation, ArrowKeys) {
    struct Case {
        int from;
        Key key;
        int to;
    };
    // clang-format off
    const Case cases[] = {
        {NoteLine5, kRight, SurName}, {SurName, kLeft, SurName}, {Giv1, kLeft, SurName},
        {NoteLine1, kLeft, DBUR},
        {SurName, kDown, Giv3},       {Giv1, kDown, Giv3},       {Giv2, kDown, Giv3},
        {Giv3, kDown, DOB},           {SEX, kDown, DOB},         {POB2, kDown, POB3},
        {DCHR, kDown, DOD},           {POD1, kDown, POD3},       {DBUR, kDown, NoteLine1},
        {NoteLine1, kDown, NoteLine2}, {NoteLine4, kDown, NoteLine5}, {NoteLine5, kDown, SurName},
        {SurName, kUp, SurName},      {Giv2, kUp, SurName},      {Giv3, kUp, SurName},
        {Title, kUp, Giv3},           {DOB, kUp, Giv3},          {POB1, kUp, DOB},
        {POB3, kUp, DOB},             {DCHR, kUp, POB3},         {DOD, kUp, POB3},
        {POD2, kUp, DOD},             {POD4, kUp, POD3},         {NoteLine1, kUp, POD3},
        {NoteLine2, kUp, NoteLine1},  {NoteLine5, kUp, NoteLine4},
    };
    // clang-format on
    for (const Case& c : cases) {
        FormRun run;
        EXPECT_EQ(fieldAfter(run, c.from, {c.key}), c.to) << "from " << c.from;
    }
}

TEST(FormNavigation, SGoesToSurName) {
    for (const Key key : {charKey('S'), charKey('s')}) {
        FormRun run;
        EXPECT_EQ(fieldAfter(run, DCHR, {key}), SurName);
    }
}

// N goes to the first note line after the full ones (content longer than 72 characters).
TEST(FormNavigation, NSkipsFullNoteLines) {
    struct Case {
        std::vector<int> contentLengths;  // note lines 1, 2, ...
        int to;
    };
    const Case cases[] = {
        {{}, NoteLine1},
        {{72}, NoteLine1},
        {{73}, NoteLine2},
        {{73, 79}, NoteLine3},
        {{0, 0, 73}, NoteLine4},
        {{0, 73}, NoteLine3},
        {{73, 0, 73}, NoteLine4},
        {{73, 73, 73, 73}, NoteLine5},
        {{73, 73, 73, 73, 73}, NoteLine5},
        {{0, 0, 0, 0, 79}, NoteLine1},
    };
    for (const Case& c : cases) {
        for (const Key key : {charKey('N'), charKey('n')}) {
            FormRun run;
            for (std::size_t k = 0; k < c.contentLengths.size(); ++k)
                run.app.form.person.note(static_cast<int>(k) + 1).content =
                    std::string(static_cast<std::size_t>(c.contentLengths[k]), 'a');
            EXPECT_EQ(fieldAfter(run, POB1, {key}), c.to) << "case " << (&c - cases);
        }
    }
}

// Keys that mean nothing on the field leave the cursor and the person as they are.
TEST(FormNavigation, IgnoredKeysChangeNothing) {
    struct Case {
        int field;
        Key key;
    };
    const Case cases[] = {
        {Giv1, charKey('F')},  {DOB, charKey('m')},  {Giv1, charKey('T')}, {POB3, charKey('t')},
        {SEX, charKey('q')},   {DCHR, charKey('1')}, {NoteLine1, kHome},   {SEX, kPgUp},
        {Title, charKey('2')}, {Giv2, kTab},         {Giv2, charKey('4')}, {SurName, charKey('1')},
    };
    for (const Case& c : cases) {
        FormRun run;
        EXPECT_EQ(fieldAfter(run, c.field, {c.key, c.key}), c.field);
        EXPECT_EQ(run.console.beeps(), 1);
        EXPECT_EQ(run.step.id, StepId::EditForm);
        for (int f = SurName; f <= DBUR; ++f)
            EXPECT_EQ(run.person().value(static_cast<Field>(f)), "");
    }
}

// Every field is at most two keys from SurName, where the form starts.
TEST(FormNavigation, QuickFieldKeysReachEveryFieldInTwoKeys) {
    const Key right = kRight, down = kDown;
    const struct {
        std::vector<Key> keys;
        int field;
    } cases[] = {
        {{}, SurName},
        {{charKey('g')}, Giv1},
        {{charKey('G'), charKey('2')}, Giv2},
        {{charKey('g'), charKey('3')}, Giv3},
        {{charKey('i')}, Title},
        {{charKey('x')}, SEX},
        {{charKey('b')}, DOB},
        {{charKey('b'), charKey('1')}, POB1},
        {{charKey('B'), charKey('2')}, POB2},
        {{charKey('b'), charKey('3')}, POB3},
        {{charKey('b'), charKey('4')}, POB4},
        {{charKey('c')}, DCHR},
        {{charKey('d')}, DOD},
        {{charKey('d'), charKey('1')}, POD1},
        {{charKey('d'), charKey('2')}, POD2},
        {{charKey('D'), charKey('3')}, POD3},
        {{charKey('d'), charKey('4')}, POD4},
        {{charKey('u')}, DBUR},
        {{charKey('n'), charKey('1')}, NoteLine1},
        {{charKey('n'), charKey('2')}, NoteLine2},
        {{charKey('n'), charKey('3')}, NoteLine3},
        {{charKey('n'), charKey('4')}, NoteLine4},
        {{charKey('n'), charKey('5')}, NoteLine5},
        // Within a group a digit picks the part from any of its fields.
        {{right, charKey('3')}, Giv3},
        {{down, down, right, charKey('1')}, POB1},
    };
    std::vector<bool> reached(kFieldCount + 1, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        FormRun run;
        run.key(charKey('e'));
        for (Key k : c.keys) run.key(k);
        run.run();
        EXPECT_EQ(run.app.form.currentField, c.field);
        const Position at = kEntry[c.field - 1];
        EXPECT_EQ(run.screen().cursorRow(), at.row);
        EXPECT_EQ(run.screen().cursorColumn(), at.column);
        if (c.keys.size() <= 2) reached[static_cast<std::size_t>(c.field)] = true;
    }
    for (int field = SurName; field <= NoteLine5; ++field)
        EXPECT_TRUE(reached[static_cast<std::size_t>(field)]) << field;
}

// Esc leaves the form without storing: the block is shown in normal colours again and the
// capture buffer is empty.
TEST(FormNavigation, EscLeavesTheFormWithoutStoring) {
    FormRun run;
    const int start = run.columnOf(14, "Johann");
    run.markAndEnter(14, start, 6);
    run.key(kRight);
    run.key(kEsc);
    run.run();
    EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
    for (int f = SurName; f <= DBUR; ++f) EXPECT_EQ(run.person().value(static_cast<Field>(f)), "");
    EXPECT_EQ(run.app.window.mark.capture, "");
    EXPECT_FALSE(run.app.window.mark.hasBlock());
    EXPECT_TRUE(run.allColoured(14, 1, 80, kNormal));
    EXPECT_EQ(run.cells(14, start, 6), "Johann");
    EXPECT_EQ(run.row(12).substr(0, 12), "\x1b\x18\x19\x1a Cursor ");
    EXPECT_EQ(run.screen().windowFirst(), 13);
    EXPECT_EQ(run.screen().colours(), kNormal);
    EXPECT_EQ(run.screen().cursorRow(), 14);
    EXPECT_EQ(run.screen().cursorColumn(), start + 5);
    EXPECT_EQ(run.console.beeps(), 1);  // only entering the form sounds

    // The next B starts a block of its own.
    run.keys({charKey('b'), kRight, charKey('e'), kEnter});
    run.run();
    EXPECT_EQ(run.person().value(SurName), "n ");
}

TEST(FormNavigation, HelpInTheFormReturnsToTheSameField) {
    FormRun during;
    during.key(charKey('e'));
    during.toField(POD2);
    during.key(charKey('H'));
    during.run();
    EXPECT_EQ(during.row(12).substr(0, 76),
              "                PRESS <ESC> OR <ENTER> TO EXIT HELP                         ");
    EXPECT_TRUE(during.allColoured(12, 1, 76, kReverse));
    EXPECT_EQ(testing::trimmed(during.row(14)),
              "\x18 or \x19 moves one line in lower and upper windows.");
    EXPECT_EQ(during.console.beeps(), 2);
    EXPECT_EQ(during.cells(1, 1, 10), "SurName : ");  // the form stays

    // A block marked before E is still stored after the help, into the field the cursor was on.
    FormRun run;
    std::vector<std::string> page;
    for (int r = 13; r <= 24; ++r) page.push_back(run.row(r));
    run.markAndEnter(14, 5, 5);
    run.toField(Giv2);
    run.keys({charKey('h'), charKey('x'), kEsc});
    run.run();
    EXPECT_EQ(run.app.form.currentField, Giv2);
    EXPECT_EQ(run.screen().cursorRow(), 1);
    EXPECT_EQ(run.screen().cursorColumn(), 60);
    EXPECT_EQ(run.row(12).substr(0, 79),
              "\x1b\x18\x19\x1a Cursor   <S>urname    <N>otes    <ENTER>    <INS>ert   <DEL>   See "
              "No<T>es");
    EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
    for (int r = 13; r <= 24; ++r) EXPECT_EQ(run.row(r), page[static_cast<std::size_t>(r - 13)]);
    EXPECT_EQ(run.screen().windowFirst(), 1);
    EXPECT_EQ(run.screen().windowLast(), 13);
    EXPECT_EQ(run.screen().colours(), kBright);

    FormRun stored;
    stored.markAndEnter(14, 5, 5);
    stored.toField(Giv2);
    stored.keys({charKey('h'), kEnter, kEnter});
    stored.run();
    EXPECT_EQ(stored.person().value(Giv2), "smith");
    EXPECT_EQ(stored.cells(1, 60, 5), "smith");
    EXPECT_EQ(stored.app.window.column, 10);
    EXPECT_EQ(stored.step.id, StepId::TextKeyLoop);
}

}  // namespace
}  // namespace gleaner
