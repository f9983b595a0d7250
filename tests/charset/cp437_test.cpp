#include "charset/cp437.hpp"

#include <gtest/gtest.h>

namespace gleaner {
namespace {

// No byte of a text may reach the terminal as a control: every byte has a printable glyph.
TEST(Cp437, EveryByteShowsAsAPrintableGlyph) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        const char32_t glyph = cp437ToUnicode(byte);
        EXPECT_GE(glyph, U' ') << b;
        EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0) << b;  // C1 controls and DEL
        const char ascii = cp437ToAscii(byte);
        EXPECT_TRUE(ascii >= 32 && ascii < 127) << b;
        if (b >= 32 && b < 127) {
            EXPECT_EQ(glyph, static_cast<char32_t>(b)) << b;
            EXPECT_EQ(ascii, static_cast<char>(b)) << b;
        }
    }
}

TEST(Cp437, KnownGlyphs) {
    struct Case {
        std::uint8_t byte;
        char32_t glyph;
    };
    const Case cases[] = {
        {0, U' '},   {1, U'☺'},   {24, U'↑'},  {25, U'↓'},  {26, U'→'},
        {27, U'←'},  {127, U'⌂'}, {128, U'Ç'}, {130, U'é'}, {176, U'░'},
        {196, U'─'}, {219, U'█'}, {225, U'ß'}, {254, U'■'}, {255, U'\u00A0'},
    };
    for (const Case& c : cases) EXPECT_EQ(cp437ToUnicode(c.byte), c.glyph) << int(c.byte);
}

TEST(Cp437, TypedGlyphsOfTheUpperHalfComeBackAsTheirBytes) {
    for (int b = 128; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(cp437FromUnicode(cp437ToUnicode(byte)), byte) << b;
    }
    EXPECT_EQ(cp437FromUnicode(U'a'), 'a');
    // The glyphs of the control codes never stand for them.
    for (int b = 1; b < 32; ++b)
        EXPECT_FALSE(cp437FromUnicode(cp437ToUnicode(static_cast<std::uint8_t>(b)))) << b;
    EXPECT_FALSE(cp437FromUnicode(U'\x1b'));
    EXPECT_FALSE(cp437FromUnicode(U'€'));
}

}  // namespace
}  // namespace gleaner
