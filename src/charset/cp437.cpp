#include "charset/cp437.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace gleaner {

namespace {

// Glyphs of bytes 0-31 (0 shows as a blank).
constexpr std::u32string_view kUnicodeLow = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

// Glyphs of bytes 128-255, sixteen to a line.
constexpr std::u32string_view kUnicodeHigh =
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

constexpr char32_t kUnicodeDel = U'⌂';

// ASCII look-alikes, in the same order as the glyphs above.
constexpr std::string_view kAsciiLow = " ?\?\?\?\?\?*#o#?\?\?\?*><|!?\?-|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "E?\?ooouuyOUc?\?\?f"
    "aiounNao?--?\?!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "a?\?\?\?\?u?\?\?\?\?\?\?\?\?"
    "=?><||/~o..?n2# ";

constexpr char kAsciiDel = '?';

static_assert(kUnicodeLow.size() == 32 && kUnicodeHigh.size() == 128);
static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);

constexpr std::array<char32_t, 256> makeUnicodeTable() {
    std::array<char32_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        if (b < 32)
            table[b] = kUnicodeLow[b];
        else if (b < 127)
            table[b] = static_cast<char32_t>(b);
        else if (b == 127)
            table[b] = kUnicodeDel;
        else
            table[b] = kUnicodeHigh[b - 128];
    }
    return table;
}

constexpr std::array<char, 256> makeAsciiTable() {
    std::array<char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        if (b < 32)
            table[b] = kAsciiLow[b];
        else if (b < 127)
            table[b] = static_cast<char>(b);
        else if (b == 127)
            table[b] = kAsciiDel;
        else
            table[b] = kAsciiHigh[b - 128];
    }
    return table;
}

constexpr std::array<char32_t, 256> kUnicode = makeUnicodeTable();
constexpr std::array<char, 256> kAscii = makeAsciiTable();

// The upper half by code point, for the way back from Unicode in a few steps.
struct UpperGlyph {
    char32_t codePoint;
    std::uint8_t byte;
};

constexpr std::array<UpperGlyph, 128> makeUpperHalfByCodePoint() {
    std::array<UpperGlyph, 128> glyphs{};
    for (int b = 128; b < 256; ++b) glyphs[b - 128] = {kUnicode[b], static_cast<std::uint8_t>(b)};
    std::sort(glyphs.begin(), glyphs.end(),
              [](const UpperGlyph& a, const UpperGlyph& b) { return a.codePoint < b.codePoint; });
    return glyphs;
}

constexpr std::array<UpperGlyph, 128> kUpperHalf = makeUpperHalfByCodePoint();

}  // namespace

char32_t cp437ToUnicode(std::uint8_t byte) { return kUnicode[byte]; }

char cp437ToAscii(std::uint8_t byte) { return kAscii[byte]; }

std::optional<std::uint8_t> cp437FromUnicode(char32_t codePoint) {
    if (codePoint >= 32 && codePoint < 127) return static_cast<std::uint8_t>(codePoint);
    const auto found =
        std::lower_bound(kUpperHalf.begin(), kUpperHalf.end(), codePoint,
                         [](const UpperGlyph& g, char32_t c) { return g.codePoint < c; });
    if (found == kUpperHalf.end() || found->codePoint != codePoint) return std::nullopt;
    return found->byte;
}

}  // namespace gleaner
