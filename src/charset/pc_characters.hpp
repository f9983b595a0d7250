#pragma once
// The program's one character set is the PC set (code page 437), one byte a character. These
// take characters into it from Unicode and out of it into the sets an output file declares;
// every way between PC bytes and Unicode goes through the table of charset/cp437.
#include <cstdint>
#include <string>
#include <string_view>

namespace gleaner {

// What a character of a text becomes in the PC set.
struct PcForm {
    enum class Kind : std::uint8_t {
        Exact,     // the PC set holds it (controls below 32 and 127 stay as they are)
        Near,      // a near PC character stands for it, or `?` when there is none
        Dropped,   // a combining mark or a zero-width character: nothing is stored
        Invisible, // a byte-order mark: nothing is stored and nothing is counted
    };
    Kind kind;
    std::uint8_t byte;  // for Exact and Near
};
PcForm pcFormOf(char32_t codePoint);

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t codePoint);

// PC text in the sets a GEDCOM file may declare. A character the set lacks becomes `?`.
std::string utf8OfPc(std::string_view pc);
std::string windows1252OfPc(std::string_view pc);
std::string asciiOfPc(std::string_view pc);

}  // namespace gleaner
