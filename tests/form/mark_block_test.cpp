#include <gtest/gtest.h>

#include "form/form_run.hpp"

namespace gleaner {
namespace {

using testing::FormRun;

// Row 16 holds "abcdefghijklmnopqrstuvwxyz0123456789" from column 1.
constexpr int kAlphabetRow = 16;

TEST(MarkBlock, BOnABlankCellCollectsABlank) {
    FormRun run;
    run.goTo(17, 4);  // an empty line
    run.key(charKey('B'));
    run.run();
    EXPECT_EQ(run.app.window.mark.capture, " ");
    EXPECT_EQ(run.cell(17, 4), (Cell{' ', kReverse}));
    EXPECT_TRUE(run.app.window.mark.active);
    EXPECT_FALSE(run.screen().cursorShown());
}

TEST(MarkBlock, RightExtendsTheBlockAndCollectsItsCharacters) {
    FormRun run;
    run.goTo(kAlphabetRow, 5);
    run.keys({charKey('b'), kRight, kRight, kRight});
    run.run();
    EXPECT_EQ(run.app.window.mark.capture, "efgh");
    EXPECT_EQ(run.cells(kAlphabetRow, 1, 10), "abcdefghij");  // the characters stay as they were
    EXPECT_TRUE(run.allColoured(kAlphabetRow, 5, 8, kReverse));
    EXPECT_TRUE(run.allColoured(kAlphabetRow, 1, 4, kNormal));
    EXPECT_TRUE(run.allColoured(kAlphabetRow, 9, 80, kNormal));
    EXPECT_EQ(run.app.window.column, 8);
    EXPECT_FALSE(run.screen().cursorShown());
}

// A wide character takes two cells and goes into the block once, from either half.
TEST(MarkBlock, AWideCharacterIsCollectedOnceFromEitherHalf) {
    for (const int from : {1, 2}) {
        FormRun run(testing::joinLines({"\u674E\u5C0F\u9F8D Lee"}));
        run.goTo(13, from);
        run.keys({charKey('B'), kRight, kRight, kRight, kRight});
        run.run();
        EXPECT_EQ(run.app.window.mark.capture, "\u674E\u5C0F\u9F8D") << from;
        EXPECT_TRUE(run.allColoured(13, 1, 6, kReverse)) << from;
        EXPECT_TRUE(run.allColoured(13, 7, 80, kNormal)) << from;
    }
}

TEST(MarkBlock, LeftTakesCellsBackAndCancelsOnTheFirstCell) {
    FormRun run;
    run.goTo(kAlphabetRow, 5);
    run.keys({charKey('b'), kRight, kRight, kLeft, kLeft});
    run.run();
    EXPECT_EQ(run.app.window.mark.capture, "e");
    EXPECT_TRUE(run.allColoured(kAlphabetRow, 5, 5, kReverse));
    EXPECT_TRUE(run.allColoured(kAlphabetRow, 6, 80, kNormal));
    EXPECT_EQ(run.app.window.column, 5);
    EXPECT_TRUE(run.app.window.mark.active);

    FormRun cancelled;
    cancelled.goTo(kAlphabetRow, 5);
    cancelled.keys({charKey('b'), kRight, kRight, kLeft, kLeft, kLeft});
    cancelled.run();
    EXPECT_EQ(cancelled.app.window.mark.capture, "");
    EXPECT_FALSE(cancelled.app.window.mark.active);
    EXPECT_EQ(cancelled.step.id, StepId::TextKeyLoop);
    EXPECT_TRUE(cancelled.allColoured(kAlphabetRow, 1, 80, kNormal));
    EXPECT_EQ(cancelled.cells(kAlphabetRow, 1, 10), "abcdefghij");
    EXPECT_EQ(cancelled.screen().colours(), kNormal);
    EXPECT_EQ(cancelled.app.window.column, 4);
    EXPECT_TRUE(cancelled.screen().cursorShown());
}

TEST(MarkBlock, CancelOnColumnOneLeavesTheCursorThere) {
    FormRun run;
    run.keys({charKey('b'), kLeft});
    run.run();
    EXPECT_FALSE(run.app.window.mark.active);
    EXPECT_EQ(run.app.window.mark.capture, "");
    EXPECT_EQ(run.app.window.column, 1);
    EXPECT_EQ(run.cell(13, 1), (Cell{'B', kNormal}));
    // Browsing goes on: the next key moves the cursor again.
    run.key(kRight);
    run.run();
    EXPECT_EQ(run.app.window.column, 2);
}

// Keys with no meaning while marking neither move the cursor nor add to the buffer.
TEST(MarkBlock, OtherKeysChangeNothingWhileMarking) {
    const Key keys[] = {kUp,          kDown,        kTab,         kShiftTab,
                        kPgUp,        kPgDn,        kEnter,       kIns,
                        kDel,         kBackspace,   charKey('q'), charKey('F'),
                        charKey('H'), charKey('h'), charKey('8'), charKey('2')};
    for (const Key key : keys) {
        SCOPED_TRACE(::testing::PrintToString(static_cast<int>(key.ch)) + "/" +
                     ::testing::PrintToString(static_cast<int>(key.scan)));
        FormRun run;
        std::vector<std::string> page;
        for (int r = 13; r <= 24; ++r) page.push_back(run.row(r));
        run.goTo(kAlphabetRow, 10);
        run.keys({charKey('b'), kRight, key, key});
        run.run();
        EXPECT_EQ(run.app.window.mark.capture, "jk");
        EXPECT_EQ(run.app.window.row, kAlphabetRow);
        EXPECT_EQ(run.app.window.column, 11);
        EXPECT_TRUE(run.app.window.mark.active);
        EXPECT_EQ(run.console.beeps(), 0);
        for (int r = 13; r <= 24; ++r)
            EXPECT_EQ(run.row(r), page[static_cast<std::size_t>(r - 13)]);
        EXPECT_TRUE(run.allColoured(kAlphabetRow, 10, 11, kReverse));
        EXPECT_TRUE(run.allColoured(kAlphabetRow, 12, 80, kNormal));
    }
}

TEST(MarkBlock, RightStopsOnColumnEighty) {
    FormRun run;
    run.goTo(kAlphabetRow, 78);
    run.keys({charKey('b'), kRight, kRight, kRight, kRight});
    run.run();
    EXPECT_EQ(run.app.window.mark.capture, "   ");
    EXPECT_EQ(run.app.window.column, 80);
    EXPECT_TRUE(run.allColoured(kAlphabetRow, 78, 80, kReverse));
}

TEST(MarkBlock, EAfterBEntersTheFormWithOneCharacter) {
    FormRun run;
    run.goTo(kAlphabetRow, 3);
    run.keys({charKey('b'), charKey('E')});
    run.run();
    EXPECT_EQ(run.app.window.mark.capture, "c");
    EXPECT_FALSE(run.app.window.mark.active);
    EXPECT_EQ(run.cell(kAlphabetRow, 3), (Cell{'c', kReverse}));  // stays until the store
    EXPECT_EQ(run.row(12).substr(0, 79),
              "\x1b\x18\x19\x1a Cursor   <S>urname    <N>otes    <ENTER>    <INS>ert   <DEL>   See "
              "No<T>es");
    EXPECT_EQ(run.screen().cursorRow(), 1);
    EXPECT_EQ(run.screen().cursorColumn(), 11);
}

TEST(MarkBlock, EWithoutABlockEntersTheFormWithAnEmptyBuffer) {
    FormRun run;
    run.goTo(kAlphabetRow, 3);
    run.key(charKey('e'));
    run.run();
    EXPECT_EQ(run.app.window.mark.capture, "");
    EXPECT_EQ(run.screen().cursorRow(), 1);
    EXPECT_EQ(run.screen().cursorColumn(), 11);
    EXPECT_EQ(run.console.beeps(), 1);
}

}  // namespace
}  // namespace gleaner
