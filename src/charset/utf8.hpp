#pragma once
// UTF-8, the form every text takes inside the program: one code point at a time in and out.
// A malformed byte reads as U+FFFD, so text from anywhere can be walked safely.
#include <cstddef>
#include <string>
#include <string_view>

namespace gleaner {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 form of a code point of two to four bytes (128 and above).
void appendMultiByteUtf8(std::string& out, char32_t codePoint);
// Appends the UTF-8 form of one code point.
inline void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80)
        out += static_cast<char>(codePoint);
    else
        appendMultiByteUtf8(out, codePoint);
}
std::string utf8Of(std::u32string_view text);

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length;  // bytes taken, at least 1
};
// The character that starts at `at` (at < text.size()).
DecodedCharacter decodeUtf8At(std::string_view text, std::size_t at);
std::u32string utf32Of(std::string_view utf8);

// The offset of the start of the last character (0 for an empty text).
std::size_t lastCharacterStart(std::string_view utf8);

}  // namespace gleaner
