#include <gtest/gtest.h>

#include <string>

#include "support/scripted_console.hpp"
#include "support/screen_text.hpp"

namespace gleaner {
namespace {

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(ReadLine, EchoesInTheCurrentColoursAndEndsOnTheNextRow) {
    ScriptedConsole console;
    Screen& s = console.screen();
    s.moveCursor(3, 10);
    s.setColours(kBright);
    console.type(" a\\b ");
    console.press({kUp, kTab, kEsc, kEnter});  // extended and control keys are not taken
    EXPECT_EQ(console.readLine(), " a\\b ");
    EXPECT_EQ(rowText(s, 3).substr(9, 6), " a\\b  ");
    EXPECT_EQ(s.cell(3, 11).colours, kBright);
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(ReadLine, BackspaceTakesBackTheLastCharacter) {
    struct Case {
        const char* what;
        int column;  // where typing starts on row 5
        int typed;   // characters typed before the Backspaces
        int backspaces;
    };
    const Case cases[] = {
        {"within a row", 10, 5, 2},
        {"the character in column 80", 71, 10, 1},
        {"back across the row end", 71, 12, 4},
        {"more than were typed", 78, 2, 5},
    };
    for (const Case& c : cases) {
        ScriptedConsole console;
        Screen& s = console.screen();
        s.moveCursor(5, c.column);
        std::string typed;
        for (int i = 0; i < c.typed; ++i) typed.push_back(static_cast<char>('a' + i));
        console.type(typed);
        for (int i = 0; i < c.backspaces; ++i) console.press(kBackspace);
        console.type("Z");
        console.press(kEnter);

        const std::string kept =
            typed.substr(0, typed.size() - std::min<std::size_t>(typed.size(), c.backspaces));
        EXPECT_EQ(console.readLine(), kept + "Z") << c.what;
        // The screen shows exactly the line as returned, nothing left over.
        std::string shown =
            rowText(s, 5).substr(static_cast<std::size_t>(c.column - 1)) + rowText(s, 6);
        EXPECT_EQ(trimmed(shown), kept + "Z") << c.what;
    }
}

TEST(ReadLine, TakesAtMostTheLongestLine) {
    ScriptedConsole console;
    console.type(std::string(10, 'x'));
    console.press(kEnter);
    EXPECT_EQ(console.readLine(4), "xxxx");
    EXPECT_EQ(trimmed(rowText(console.screen(), 1)), "xxxx");
}

TEST(ReadLine, KeepsEveryCharacterInFormC) {
    ScriptedConsole console;
    // é, ß, Ж, 中 and e with a combining acute, which becomes é.
    console.press({Key{0xE9, 0}, Key{0xDF, 0}, Key{0x416, 0}, Key{0x4E2D, 0}, Key{'e', 0},
                   Key{0x301, 0}, kEnter});
    EXPECT_EQ(console.readLine(), "\u00E9\u00DF\u0416\u4E2D\u00E9");
}

TEST(ReadLine, CountsCellsAndTakesBackWholeCharacters) {
    ScriptedConsole console;
    // 中 takes two cells: four cells hold 中, Ж and x, and no y.
    console.press({Key{0x4E2D, 0}, Key{0x416, 0}, Key{'x', 0}, Key{'y', 0}, kBackspace, kBackspace,
                   Key{'z', 0}, kEnter});
    EXPECT_EQ(console.readLine(4), "\u4E2Dz");
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_EQ(trimmed(rowText(console.screen(), 1)), "\u4E2Dz");
}

}  // namespace
}  // namespace gleaner
