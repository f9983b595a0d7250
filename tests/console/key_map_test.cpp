// The terminal's keys as the PC key codes the screens expect.
#include <curses.h>
#include <gtest/gtest.h>

#include "console/terminal_console.hpp"

namespace gleaner {
namespace {

TEST(KeyMap, FunctionKeysGiveNulAndTheScanCode) {
    struct Case {
        int code;
        std::uint8_t scan;
    };
    const Case cases[] = {
        {KEY_HOME, 71},  {KEY_UP, 72},  {KEY_PPAGE, 73}, {KEY_LEFT, 75},
        {KEY_RIGHT, 77}, {KEY_END, 79}, {KEY_DOWN, 80},  {KEY_NPAGE, 81},
        {KEY_IC, 82},    {KEY_DC, 83},  {KEY_BTAB, 15},
    };
    for (const Case& c : cases) {
        const auto key = mapCursesKey(c.code, true);
        ASSERT_TRUE(key) << c.code;
        EXPECT_EQ(*key, (Key{0, c.scan})) << c.code;
    }
    EXPECT_FALSE(mapCursesKey(KEY_F(1), true));
}

TEST(KeyMap, CharactersAndControls) {
    struct Case {
        int code;
        bool isKeyCode;
        char32_t ch;
    };
    const Case cases[] = {
        {'\t', false, 9},        {'\r', false, 13},        {'\n', false, 13},
        {KEY_ENTER, true, 13},   {27, false, 27},          {127, false, 8},
        {8, false, 8},           {KEY_BACKSPACE, true, 8}, {'H', false, 'H'},
        {'h', false, 'h'},       {0xE9, false, 0xE9},                                  // é
        {0x20AC, false, 0x20AC}, {0x4E2D, false, 0x4E2D},  {0x1F600, false, 0x1F600},  // € 中 😀
    };
    for (const Case& c : cases) {
        const auto key = mapCursesKey(c.code, c.isKeyCode);
        ASSERT_TRUE(key) << c.code;
        EXPECT_EQ(*key, (Key{c.ch, 0})) << c.code;
    }
    // Other control characters, C1 controls and surrogates are not keys.
    for (int code : {0, 1, 3, 26, 0x85, 0x9B, 0xD800, 0x110000})
        EXPECT_FALSE(mapCursesKey(code, false)) << code;
}

}  // namespace
}  // namespace gleaner
