#pragma once
// The PC set (code page 437), one byte a character, as the PAF files and the work file of a PC
// text hold it: the near PC character of each Unicode character, and the ways between PC bytes,
// UTF-8 and the 8-bit sets an output file may declare. Every way between PC bytes and Unicode
// goes through the table of charset/cp437.
#include <cstdint>
#include <string>
#include <string_view>

namespace gleaner {

// What a character of a text becomes in the PC set.
struct PcForm {
    enum class Kind : std::uint8_t {
        Exact,      // the PC set holds it (controls below 32 and 127 stay as they are)
        Near,       // a near PC character stands for it, or `?` when there is none
        Dropped,    // a combining mark or a zero-width character: nothing is stored
        Invisible,  // a byte-order mark: nothing is stored and nothing is counted
    };
    Kind kind;
    std::uint8_t byte;  // for Exact and Near
};
PcForm pcFormOf(char32_t codePoint);

// A PC byte as its character: 0-127 as themselves, the upper half as its glyph.
char32_t unicodeOfPcByte(std::uint8_t byte);
// PC bytes as UTF-8: 0-127 as they are, the upper half as its glyphs.
std::string utf8OfPc(std::string_view pc);
// UTF-8 text in the PC set: a character without a PC form becomes its near PC character or
// `?` (a combining mark is left out), and `replaced` (when given) grows by their number.
std::string pcOfUtf8(std::string_view utf8, std::size_t* replaced = nullptr);
// UTF-8 text in the other sets a GEDCOM file may declare; a character the set lacks is `?`.
std::string windows1252OfUtf8(std::string_view utf8);
std::string asciiOfUtf8(std::string_view utf8);

// A printable ASCII character that resembles the character, for a terminal that is not UTF-8.
char asciiLookAlike(char32_t c);

}  // namespace gleaner
