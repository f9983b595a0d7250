#pragma once
// How each code page 437 byte is shown on a terminal: the Unicode code point of its PC glyph
// for a UTF-8 terminal, or a plain ASCII look-alike for any other. Every byte of the screen
// goes through one of these, so no byte of the text reaches the terminal raw.
#include <cstdint>
#include <optional>

namespace gleaner {

// The glyph of a byte as a code point: controls 1-31 and 127 as their PC symbols, 0 as a
// blank, 128-255 as the upper half of code page 437.
char32_t cp437ToUnicode(std::uint8_t byte);

// A printable ASCII character (32-126) that resembles the glyph of a byte.
char cp437ToAscii(std::uint8_t byte);

// The byte a typed character stands for: printable ASCII as itself, a glyph of the upper
// half (128-255) as its byte. Nothing for anything else, the control-code symbols included,
// so a typed arrow or smiley can never pose as Esc, Enter or Tab.
std::optional<std::uint8_t> cp437FromUnicode(char32_t codePoint);

}  // namespace gleaner
