#include "console/screen.hpp"
#include "support/screen_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace gleaner {
namespace {

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Fills every row with its own letter, so that moved and kept rows can be told apart.
void fillRows(Screen& s) {
    s.setScrollWindow(1, 25);
    for (int r = 1; r <= 25; ++r) {
        s.moveCursor(r, 1);
        s.printText(std::string(80, static_cast<char>('A' + r - 1)));
    }
}

TEST(ScreenPrint, WrapsPastColumn80) {
    Screen s;
    s.moveCursor(3, 75);
    s.printText("0123456789");
    EXPECT_EQ(rowText(s, 3).substr(74), "012345");
    EXPECT_EQ(trimmed(rowText(s, 4)), "6789");
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorColumn(), 5);
}

TEST(ScreenPrint, ExactlyEightyCharactersAndALineEndMoveOneRow) {
    Screen s;
    s.moveCursor(3, 1);
    s.printText(std::string(80, 'x'));
    EXPECT_EQ(s.cursorRow(), 3);
    EXPECT_EQ(s.cursorColumn(), 80);
    EXPECT_TRUE(s.pastLastColumn());
    s.printText("", true);
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(trimmed(rowText(s, 4)), "");
}

// A line end, or a wrap, on the last row of the active window scrolls that window only.
TEST(ScreenPrint, ScrollsOnlyTheActiveWindow) {
    struct Case {
        const char* what;
        std::string text;
        bool lineEnd;
    };
    const Case cases[] = {
        {"line end", "new", true},
        {"wrap", std::string(80, '-') + "new", false},
    };
    for (const Case& c : cases) {
        Screen s;
        fillRows(s);
        s.setScrollWindow(13, 25);
        s.setColours(kReverse);
        s.moveCursor(25, 1);
        s.printText(c.text, c.lineEnd);
        for (int r = 1; r <= 12; ++r)
            EXPECT_EQ(rowText(s, r), std::string(80, static_cast<char>('A' + r - 1))) << c.what;
        EXPECT_EQ(rowText(s, 13), std::string(80, 'N')) << c.what;  // row 14 moved up
        EXPECT_EQ(s.cursorRow(), 25) << c.what;
        if (c.lineEnd) {
            EXPECT_EQ(rowText(s, 24), "new" + std::string(77, 'Y')) << c.what;
            EXPECT_EQ(trimmed(rowText(s, 25)), "") << c.what;
            EXPECT_EQ(s.cursorColumn(), 1) << c.what;
        } else {
            EXPECT_EQ(rowText(s, 24), std::string(80, '-')) << c.what;
            EXPECT_EQ(trimmed(rowText(s, 25)), "new") << c.what;
            EXPECT_EQ(s.cell(25, 1).colours, kReverse) << c.what;
            EXPECT_EQ(s.cell(25, 4).colours, kReverse) << c.what;  // the new row's blanks
        }
    }
}

TEST(ScreenPrint, LineEndInsideTheWindowDoesNotScroll) {
    Screen s;
    fillRows(s);
    s.setScrollWindow(1, 13);
    s.moveCursor(5, 10);
    s.printText("", true);
    EXPECT_EQ(s.cursorRow(), 6);
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(rowText(s, 1), std::string(80, 'A'));
    s.moveCursor(13, 1);
    s.printText("", true);
    EXPECT_EQ(rowText(s, 1), std::string(80, 'B'));
    EXPECT_EQ(rowText(s, 14), std::string(80, 'N'));  // below the window: untouched
}

TEST(ScreenPrint, WritesInTheCurrentColours) {
    Screen s;
    s.setColours(15, 0);
    s.printText("ab");
    s.setColours(kReverse);
    s.printText("c");
    EXPECT_EQ(s.cell(1, 1).colours, kBright);
    EXPECT_EQ(s.cell(1, 2).colours, kBright);
    EXPECT_EQ(s.cell(1, 3).colours, kReverse);
    EXPECT_EQ(s.cell(1, 4).colours, kNormal);
}

TEST(ScreenClear, BlanksOnlyTheActiveWindowAndHomesTheCursor) {
    Screen s;
    fillRows(s);
    s.setScrollWindow(12, 25);
    s.setColours(kNormal);
    s.moveCursor(20, 30);
    s.clearWindow();
    EXPECT_EQ(rowText(s, 11), std::string(80, 'K'));
    for (int r = 12; r <= 25; ++r) EXPECT_EQ(trimmed(rowText(s, r)), "") << r;
    EXPECT_EQ(s.cell(12, 1).colours, kNormal);
    EXPECT_EQ(s.cursorRow(), 12);
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(ScreenTab, MovesWithinTheCurrentRow) {
    Screen s;
    s.moveCursor(4, 1);
    s.printText("ab");
    s.tabTo(20);
    s.printText("x");
    s.tabTo(5);  // back to an earlier column of the same row
    s.printText("y");
    EXPECT_EQ(trimmed(rowText(s, 4)), "ab  y" + std::string(14, ' ') + "x");
    EXPECT_EQ(s.cursorRow(), 4);
}

TEST(ScreenReadCell, ReportsTheShownCharacter) {
    Screen s;
    s.moveCursor(13, 1);
    s.printText(std::string("\0\x1a\xe2\x96\x88\xff", 6));  // NUL, 26, a block, a malformed byte
    EXPECT_EQ(s.readCell(13, 1), 0u);
    EXPECT_EQ(s.readCell(13, 2), 26u);
    EXPECT_EQ(s.readCell(13, 3), 0x2588u);
    EXPECT_EQ(s.readCell(13, 4), 0xFFFDu);
    EXPECT_EQ(s.readCell(13, 5), 32u);
    EXPECT_EQ(s.readCell(25, 80), 32u);
}

TEST(ScreenWideCharacters, TakeTwoCellsAndWritingOverEitherHalfBlanksTheOther) {
    Screen s;
    s.moveCursor(1, 1);
    s.printText("a\u4E2D\u6587b");  // a 中 文 b
    EXPECT_EQ(rowText(s, 1).substr(0, 8), "a\u4E2D\u6587b");
    EXPECT_TRUE(s.cell(1, 3).rightHalf);
    EXPECT_EQ(s.readCell(1, 6), U'b');
    s.moveCursor(1, 3);  // over the right half of 中
    s.printText("x");
    EXPECT_EQ(rowText(s, 1).substr(0, 7), "a x\u6587b");
    s.moveCursor(1, 4);  // over the left half of 文
    s.printText("y");
    EXPECT_EQ(rowText(s, 1).substr(0, 6), "a xy b");
    // A wide character that would start in column 80 goes on the next row.
    s.moveCursor(2, 80);
    s.printText("\u4E2D");
    EXPECT_EQ(s.readCell(2, 80), U' ');
    EXPECT_EQ(s.readCell(3, 1), 0x4E2Du);
    EXPECT_TRUE(s.cell(3, 2).rightHalf);
}

}  // namespace
}  // namespace gleaner
