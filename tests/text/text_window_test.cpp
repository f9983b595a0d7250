#include "text/text_window.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"
#include "support/program_run.hpp"
#include "text/screen_texts.hpp"
#include "support/screen_text.hpp"

namespace gleaner {
namespace {

using testing::TempDir;
using testing::trimmed;

class TextWindowTest : public ::testing::Test {
protected:
    void load(const std::string& text) {
        dir.write("in.txt", text);
        state = TextWindowState{};
        state.loaded = loadWorkFile(dir / "in.txt", dir / "TXTIN");
        work.openWorkFile(dir / "TXTIN", state.loaded.layout);
        state.nextRecord = 2;  // as drawing the form sets it
        Screen& s = console.screen();
        s.setScrollWindow(13, 25);
        s.clearWindow();
        follow(window.fillTextWindow());
    }
    // Runs the steps the text window hands back to itself, as the program's loop would.
    Step follow(Step step) {
        while (step.id == StepId::FillTextWindow || step.id == StepId::CursorKey)
            step = step.id == StepId::FillTextWindow ? window.fillTextWindow()
                                                     : window.handleCursorKey(step.key);
        return step;
    }
    Step press(Key key) {
        console.press(key);
        return follow(window.textKeyLoop());
    }
    void press(Key key, int times) {
        for (int i = 0; i < times; ++i) press(key);
    }
    std::string row(int r) const { return trimmed(rowText(console.screen(), r)); }
    int cursorRow() const { return console.screen().cursorRow(); }
    int cursorColumn() const { return console.screen().cursorColumn(); }

    TempDir dir;
    ScriptedConsole console;
    WorkFile work;
    TextWindowState state;
    TextWindow window{console, work, state};
};

const std::string kTopMarker = "                        **  TOP OF FILE **";
const std::string kEndMarker = "                         ** END OF FILE **";

TEST_F(TextWindowTest, FirstFillShowsTheFirstTwelveLines) {
    load(testing::numberedLines(20));
    for (int r = 13; r <= 24; ++r) EXPECT_EQ(row(r), "line " + std::to_string(r - 12));
    EXPECT_EQ(row(25), "");
    EXPECT_EQ(state.nextRecord, 14);
    EXPECT_EQ(cursorRow(), 13);
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_TRUE(console.screen().cursorShown());
    // Records are drawn in normal colours in columns 1-78.
    EXPECT_EQ(console.screen().cell(13, 1).colours, kNormal);
}

TEST_F(TextWindowTest, PagingUpStopsAtTheTopMarker) {
    load(testing::numberedLines(20));
    press(kPgUp);
    EXPECT_EQ(row(13), kTopMarker);
    EXPECT_EQ(row(24), "line 11");
    press(kPgUp);  // already at record 1: nothing changes
    EXPECT_EQ(row(13), kTopMarker);
    press(kUp);
    EXPECT_EQ(row(13), kTopMarker);
    EXPECT_EQ(cursorRow(), 13);
}

TEST_F(TextWindowTest, UpOnTheFirstRowScrollsBackOneRecord) {
    load(testing::numberedLines(20));
    press(kRight, 5);
    press(kUp);
    EXPECT_EQ(row(13), kTopMarker);
    EXPECT_EQ(row(14), "line 1");
    EXPECT_EQ(cursorRow(), 13);
    EXPECT_EQ(cursorColumn(), 1);
}

TEST_F(TextWindowTest, UpOnTheFirstRowLaterInTheTextScrollsBackOneRecord) {
    load(testing::numberedLines(40));
    press(kPgDn);  // records 14-25 on screen
    press(kDown, 3);
    press(charKey('8'));
    press(kUp);
    EXPECT_EQ(row(13), "line 12");
    EXPECT_EQ(row(24), "line 23");
    EXPECT_EQ(state.nextRecord, 25);
    EXPECT_EQ(cursorRow(), 13);
    press(kPgUp);  // the page before: from record 1
    EXPECT_EQ(row(13), kTopMarker);
}

TEST_F(TextWindowTest, DownOnTheLastRowScrollsOneLineIn) {
    load(testing::numberedLines(20));
    press(charKey('2'));
    press(kRight, 6);
    press(kDown);
    EXPECT_EQ(row(13), "line 2");
    EXPECT_EQ(row(24), "line 13");
    EXPECT_EQ(row(25), "");
    EXPECT_EQ(state.nextRecord, 15);
    EXPECT_EQ(cursorRow(), 24);
    EXPECT_EQ(cursorColumn(), 7);  // the column is kept
}

TEST_F(TextWindowTest, PagingDownNeverShowsTheEndMarkerButScrollingDoes) {
    load(testing::numberedLines(20));
    press(kPgDn);
    EXPECT_EQ(row(13), "line 13");
    EXPECT_EQ(row(20), "line 20");
    EXPECT_EQ(row(21), "");
    press(kPgDn);  // the page reaches the last line: nothing happens
    EXPECT_EQ(row(13), "line 13");

    load(testing::numberedLines(12));
    press(charKey('2'));
    press(kDown);
    EXPECT_EQ(row(24), kEndMarker);
    press(kDown);
    EXPECT_EQ(rowText(console.screen(), 24), std::string(78, '\0') + "  ");
    EXPECT_EQ(row(23), kEndMarker);
    press(kDown);  // past the end: the window no longer scrolls
    EXPECT_EQ(row(23), kEndMarker);
    EXPECT_EQ(cursorRow(), 24);
    EXPECT_EQ(row(25), "");
}

TEST_F(TextWindowTest, ShortTextLeavesRowsBlankAndTheCursorMayGoThere) {
    load(testing::numberedLines(3));
    EXPECT_EQ(row(15), "line 3");
    EXPECT_EQ(row(16), "");
    press(kDown, 5);
    EXPECT_EQ(cursorRow(), 18);
}

TEST_F(TextWindowTest, TabAndShiftTabColumns) {
    load(testing::numberedLines(1));
    struct Case {
        int from;
        Key key;
        int to;
    };
    const Case cases[] = {
        {1, kTab, 10},       {9, kTab, 10},       {60, kTab, 70},      {69, kTab, 70},
        {70, kTab, 79},      {80, kTab, 79},      {80, kShiftTab, 70}, {79, kShiftTab, 60},
        {25, kShiftTab, 10}, {11, kShiftTab, 10}, {19, kShiftTab, 10}, {10, kShiftTab, 1},
        {1, kShiftTab, 1},   {80, kRight, 80},    {1, kLeft, 1},
    };
    for (const Case& c : cases) {
        state.column = c.from;
        press(c.key);
        EXPECT_EQ(cursorColumn(), c.to) << "from " << c.from;
    }
}

TEST_F(TextWindowTest, HomeAndEndFindTheTextOfTheRow) {
    load(std::string(4, ' ') + std::string(36, 'w') + "\r\n\r\n");
    press(kHome);
    EXPECT_EQ(cursorColumn(), 5);
    press(kEnd);
    EXPECT_EQ(cursorColumn(), 40);
    press(kDown);  // an empty line: the cursor stays where it was
    press(kHome);
    EXPECT_EQ(cursorColumn(), 40);
    press(kEnd);
    EXPECT_EQ(cursorColumn(), 40);
}

TEST_F(TextWindowTest, HomeAndEndTakeANulCellForText) {
    load(testing::numberedLines(1));
    press(charKey('2'));
    press(kDown);  // the end marker comes in
    press(kDown);  // then the line of NULs past the end
    press(kHome);
    EXPECT_EQ(cursorColumn(), 1);
    press(kEnd);
    EXPECT_EQ(cursorColumn(), 78);
}

TEST_F(TextWindowTest, DigitsJumpToFirstAndLastRow) {
    load(testing::numberedLines(20));
    press(charKey('2'));
    EXPECT_EQ(cursorRow(), 24);
    press(charKey('8'));
    EXPECT_EQ(cursorRow(), 13);
}

TEST_F(TextWindowTest, HelpShowsWithAToneAndRestoresThePage) {
    load(testing::numberedLines(20));
    press(kDown, 3);
    press(kRight, 4);
    console.press({charKey('H'), charKey('x'), kEnter});  // x is ignored by the help screen
    follow(window.textKeyLoop());
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_EQ(row(13), "line 1");
    EXPECT_EQ(row(24), "line 12");
    EXPECT_EQ(trimmed(rowText(console.screen(), 12)), trimmed(std::string(kTextKeyLine)));
    EXPECT_EQ(console.screen().cell(12, 1).colours, kReverse);
    EXPECT_EQ(cursorRow(), 16);
    EXPECT_EQ(cursorColumn(), 5);
    press(charKey('h'));  // small h does nothing
    EXPECT_EQ(console.beeps(), 1);
}

TEST_F(TextWindowTest, HelpScreenContent) {
    load(testing::numberedLines(20));
    console.press(charKey('H'));
    EXPECT_THROW(follow(window.textKeyLoop()), ScriptEnded);  // stops while help waits
    const Screen& s = console.screen();
    EXPECT_EQ(rowText(s, 12).substr(0, 76),
              "                PRESS <ESC> OR <ENTER> TO EXIT HELP                         ");
    EXPECT_EQ(s.cell(12, 17).colours, kReverse);
    EXPECT_EQ(row(13),
              "\x1a or \x1b moves one space in lower window or one field in upper window.");
    EXPECT_EQ(row(14), "\x18 or \x19 moves one line in lower and upper windows.");
    EXPECT_EQ(s.cell(13, 1).colours, kNormal);
    EXPECT_EQ(row(24),
              "<ENTER> stores data and returns to lower window, returns to window from HELP.");
}

// PgDn shows the second page with the keys added since, PgUp the first again.
TEST_F(TextWindowTest, HelpHasASecondPageForTheFurtherKeys) {
    load(testing::numberedLines(20));
    console.press({charKey('H'), kPgDn});
    EXPECT_THROW(follow(window.textKeyLoop()), ScriptEnded);
    const Screen& s = console.screen();
    EXPECT_EQ(rowText(s, 12).substr(16, 35), "PRESS <ESC> OR <ENTER> TO EXIT HELP");
    EXPECT_EQ(row(13),
              "Ctrl \x1a or Ctrl \x1b moves to the next or previous word in lower window.");
    EXPECT_NE(row(16).find("<W> marks the word"), std::string::npos);
    EXPECT_NE(row(17).find("</> searches"), std::string::npos);
    EXPECT_EQ(row(25), "<Page Down> more keys, <Page Up> the page before");
    for (int r = 13; r <= 24; ++r) EXPECT_LE(row(r).size(), 79u) << r;

    // The third page has the family keys.
    load(testing::numberedLines(20));
    console.press({charKey('H'), kPgDn, kPgDn});
    EXPECT_THROW(follow(window.textKeyLoop()), ScriptEnded);
    EXPECT_NE(row(14).find("<=> the spouse"), std::string::npos);
    EXPECT_EQ(row(25), "<Page Down> more keys, <Page Up> the page before");

    // PgUp goes back to the first page, whose last row says how to reach the second.
    load(testing::numberedLines(20));
    console.press({charKey('H'), kPgDn, kPgUp});
    EXPECT_THROW(follow(window.textKeyLoop()), ScriptEnded);
    EXPECT_EQ(row(13),
              "\x1a or \x1b moves one space in lower window or one field in upper window.");
    EXPECT_EQ(row(25), "<Page Down> more keys, <Page Up> the page before");

    // The last page: the marks and the field keys while marking; PgDn stays there.
    load(testing::numberedLines(20));
    console.press({charKey('H'), kPgDn, kPgDn, kPgDn, kPgDn});
    EXPECT_THROW(follow(window.textKeyLoop()), ScriptEnded);
    EXPECT_EQ(row(13), "<K> marks the word under the cursor, without its punctuation.");
    EXPECT_EQ(row(25), "");

    // The settings in use, when the program names them, on the last page's last row.
    load(testing::numberedLines(20));
    state.helpSettings = "Dates of numbers are read day first";
    console.press({charKey('H'), kPgDn, kPgDn, kPgDn});
    EXPECT_THROW(follow(window.textKeyLoop()), ScriptEnded);
    EXPECT_EQ(row(25), "Dates of numbers are read day first");
}

TEST_F(TextWindowTest, HelpOnAShortTextRedrawsFromTheTopMarker) {
    load(testing::numberedLines(3));
    console.press({charKey('H'), kEsc});
    follow(window.textKeyLoop());
    EXPECT_EQ(row(13), kTopMarker);
    EXPECT_EQ(row(16), "line 3");
    EXPECT_EQ(row(17), kEndMarker);
    for (int r = 18; r <= 24; ++r)
        EXPECT_EQ(rowText(console.screen(), r).substr(0, 78), std::string(78, '\0')) << r;
    EXPECT_EQ(state.nextRecord, 13);
    // The redraw fetched past the end: moving below row 24 no longer scrolls.
    press(charKey('2'));
    press(kDown);
    EXPECT_EQ(row(13), kTopMarker);
    EXPECT_EQ(cursorRow(), 24);
}

TEST_F(TextWindowTest, KeysThatLeaveTheWindow) {
    load(testing::numberedLines(3));
    EXPECT_EQ(press(kDel).id, StepId::ClearForm);
    EXPECT_EQ(press(charKey('f')).id, StepId::FileIndividual);
    EXPECT_EQ(press(kEsc).id, StepId::LeaveProgram);
    EXPECT_EQ(press(charKey('e')).id, StepId::EditForm);
    EXPECT_EQ(console.screen().colours(), kBright);
    const Step mark = press(charKey('B'));
    EXPECT_EQ(mark.id, StepId::MarkBlock);
    EXPECT_TRUE(state.mark.active);
    EXPECT_EQ(console.screen().colours(), kReverse);
}

// While a block is marked only Right, Left and E move the cursor; the column is still kept
// within 1-80.
TEST_F(TextWindowTest, WhileMarkingOnlyTheColumnMoves) {
    load(testing::numberedLines(30));
    state.mark.active = true;
    state.row = 15;
    state.column = 80;
    for (Key key : {kDown, kUp, kPgDn, kPgUp, kHome, kTab, charKey('2'), charKey('H'), kRight}) {
        const Step step = follow(window.handleCursorKey(key));
        EXPECT_EQ(step.id, StepId::MarkBlock);
        EXPECT_EQ(step.key, key);
    }
    EXPECT_EQ(cursorRow(), 15);
    EXPECT_EQ(cursorColumn(), 80);
    EXPECT_EQ(row(13), "line 1");
    EXPECT_EQ(console.beeps(), 0);
    EXPECT_EQ(window.handleCursorKey(charKey('e')).id, StepId::EditForm);
    EXPECT_FALSE(state.mark.active);
    EXPECT_EQ(console.screen().colours(), kBright);
}

// Left past column 1 while marking abandons the block: the first marked character is shown
// again in normal colours and browsing goes on.
TEST_F(TextWindowTest, LeftPastColumnOneAbandonsTheMarking) {
    load("Smith\r\n");
    Screen& s = console.screen();
    s.setColours(kReverse);
    s.moveCursor(13, 1);
    s.printText("S");
    state.mark.active = true;
    state.mark.capture = "S";
    state.column = 1;
    EXPECT_EQ(window.handleCursorKey(kLeft).id, StepId::TextKeyLoop);
    EXPECT_FALSE(state.mark.active);
    EXPECT_EQ(row(13), "Smith");
    EXPECT_EQ(s.cell(13, 1).colours, kNormal);
    EXPECT_EQ(s.colours(), kNormal);
    EXPECT_EQ(cursorRow(), 13);
    EXPECT_EQ(cursorColumn(), 1);
}

// A failing read in the text window is reported as a read of the work file, which the
// last-resort exit shows as its location.
TEST_F(TextWindowTest, AFailedReadOfTheWorkFileNamesItsPlace) {
    load(testing::numberedLines(20));
    work.close();
    const auto placeOf = [&](Key key) {
        try {
            press(key);
        } catch (const FileError& error) { return error.place(); }
        return ErrorPlace::Unknown;
    };
    EXPECT_EQ(placeOf(kPgDn), ErrorPlace::ReadWorkFile);
    press(charKey('2'));
    EXPECT_EQ(placeOf(kDown), ErrorPlace::ReadWorkFile);  // the line scrolled in
}

TEST_F(TextWindowTest, IgnoredKeysPutTheCursorBack) {
    load(testing::numberedLines(3));
    press(kRight, 3);
    for (Key key : {kIns, kEnter, kBackspace, charKey('q'), charKey('5')}) press(key);
    EXPECT_EQ(cursorRow(), 13);
    EXPECT_EQ(cursorColumn(), 4);
}

}  // namespace
}  // namespace gleaner
