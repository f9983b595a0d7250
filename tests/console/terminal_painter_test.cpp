#include "console/terminal_painter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace gleaner {
namespace {

// Readable stand-ins for a terminal's control strings: [row,column] is a cursor address.
TerminalCodes fakeCodes() {
    TerminalCodes codes;
    codes.moveTo = "[%p1%d,%p2%d]";
    codes.plain = "<P>";
    codes.bold = "<B>";
    codes.reverse = "<R>";
    codes.hideCursor = "<H>";
    codes.showCursor = "<S>";
    codes.clearAll = "<C>";
    return codes;
}

std::string paint(TerminalPainter& painter, const Screen& screen) {
    return std::string(painter.update(screen, 25, 80));
}

TEST(TerminalPainter, TheFirstUpdateClearsAndLaterOnesSendOnlyTheChanges) {
    TerminalPainter painter(fakeCodes(), false);
    Screen s;
    s.moveCursor(2, 5);
    s.printText("Hi");
    EXPECT_EQ(paint(painter, s), "<P><C>[1,4]Hi<S>") << "only what is not blank";
    EXPECT_EQ(paint(painter, s), "") << "nothing changed";

    s.printText("!");  // at the cursor: no address needed before it
    EXPECT_EQ(paint(painter, s), "!");

    s.moveCursor(2, 1);
    s.printText("x");
    s.moveCursor(2, 8);
    s.printText("y");
    // Column 1, then a short run of kept cells bridged over, instead of a second address.
    EXPECT_EQ(paint(painter, s), "[1,0]x   Hi!y");

    s.moveCursor(20, 70);
    s.printText("z");
    EXPECT_EQ(paint(painter, s), "[19,69]z");
}

TEST(TerminalPainter, AttributesFollowTheColoursAndEndPlain) {
    TerminalPainter painter(fakeCodes(), false);
    Screen s;
    s.moveCursor(12, 1, false);
    s.setColours(kReverse);
    s.printText("ab");
    s.setColours(kBright);
    s.printText("c");
    s.setColours(Colours{15, 7});
    s.printText("d");
    EXPECT_EQ(paint(painter, s), "<P><C>[11,0]<R>ab<P><B>c<P><B><R>d<P><H>");
}

TEST(TerminalPainter, CharactersAsUtf8OrAsciiLookAlikes) {
    struct Case {
        const char* text;
        const char* unicode;
        const char* ascii;
    };
    const Case cases[] = {
        {"\u2554\x01", "\u2554\u263A", "+?"},  // PC glyphs; a control as its PC glyph
        {"\u00DE\u00F3r\u0142", "\u00DE\u00F3r\u0142",
         "?orl"},                          // Þór and ł: look-alikes where plain ones exist
        {"\u4E2Dx", "\u4E2Dx", "? x"},     // a wide character once over its two cells
        {"e\u0323y", "e\u0323 y", "e y"},  // a mark drawn with its letter, its cell blank
        {"\u0323", "\u25CC\u0323", "?"},   // ... over a dotted circle with none before
        {"a\u202Eb\u200Dc", "a\uFFFDb\uFFFDc", "a?b?c"},  // bidirectional and zero-width controls
    };
    for (const Case& c : cases) {
        Screen s;
        s.moveCursor(1, 1);
        s.printText(c.text);
        TerminalPainter unicode(fakeCodes(), true);
        EXPECT_EQ(paint(unicode, s), std::string("<P><C>[0,0]") + c.unicode + "<S>") << c.text;
        TerminalPainter ascii(fakeCodes(), false);
        EXPECT_EQ(paint(ascii, s), std::string("<P><C>[0,0]") + c.ascii + "<S>") << c.text;
    }
}

TEST(TerminalPainter, AChangedMarkDrawsItsLetterAgain) {
    TerminalPainter painter(fakeCodes(), true);
    Screen s;
    s.moveCursor(1, 1);
    s.printText("ab");
    paint(painter, s);
    s.moveCursor(1, 2);
    s.printText("\u0301");
    EXPECT_EQ(paint(painter, s), "[0,0]a\u0301 ");
}

TEST(TerminalPainter, AfterForgetEverythingIsDrawnAgain) {
    TerminalPainter painter(fakeCodes(), false);
    Screen s;
    s.moveCursor(1, 1);
    s.printText("A");
    paint(painter, s);
    painter.forget();
    EXPECT_EQ(paint(painter, s), "<P><C>[0,0]A<S>");

    // Without a way to clear, every cell is drawn.
    TerminalCodes noClear = fakeCodes();
    noClear.clearAll.clear();
    TerminalPainter bare(noClear, false);
    const std::string all = paint(bare, s);
    EXPECT_EQ(all.substr(0, 173),
              "<P>[0,0]A" + std::string(79, ' ') + "[1,0]" + std::string(80, ' '));
    EXPECT_EQ(all.substr(all.size() - 94), "[24,0]" + std::string(80, ' ') + "<S>[0,1]");
}

TEST(TerminalPainter, PaddingIsTakenOutOfTheCodes) {
    TerminalCodes codes = fakeCodes();
    codes.moveTo = "[%p1%d,%p2%d]$<5>";
    TerminalPainter painter(codes, false);
    Screen s;
    s.moveCursor(3, 3);
    EXPECT_EQ(paint(painter, s), "<P><C><S>[2,2]");
}

TEST(TerminalPainter, TheBottomRightCellIsLeftAloneWhereItWouldScroll) {
    TerminalCodes codes = fakeCodes();
    codes.wrapsAtLastColumn = true;
    Screen s;
    s.moveCursor(25, 79);
    s.printText("ab");
    s.moveCursor(1, 1);
    TerminalPainter exact(codes, false);
    EXPECT_EQ(exact.update(s, 25, 80), "<P><C>[24,78]a<S>[0,0]");
    TerminalPainter larger(codes, false);
    EXPECT_EQ(larger.update(s, 26, 80), "<P><C>[24,78]ab<S>[0,0]");
}

TEST(TerminalPainter, NoticeIsCutToTheWidthAndForgetsTheScreen) {
    TerminalPainter painter(fakeCodes(), false);
    Screen s;
    paint(painter, s);
    const std::string_view lines[] = {"too small", "grow"};
    EXPECT_EQ(painter.notice(lines, 3), "<P><C>[0,0]too[1,0]gro<H>");
    EXPECT_EQ(paint(painter, s), "<P><C><S>[0,0]");
}

}  // namespace
}  // namespace gleaner
