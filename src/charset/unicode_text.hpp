#pragma once
// What the program needs to know of a Unicode character: how it is shown in the cells of the
// screen, its capital and its folded case; and the normalisation form C every text is kept in.
// The Unicode data come from utf8proc.
//
// Cells: every character takes one cell, a character of double width (East Asian) two. A
// combining mark takes a cell of its own too, so that columns, field lengths and records count
// the same everywhere; the screen draws it with the character before it and leaves its own cell
// blank (see console/terminal_painter.hpp).
#include <cstddef>
#include <string>
#include <string_view>

namespace gleaner {

enum class CharacterKind : unsigned char {
    Plain,      // shown as itself
    Wide,       // shown as itself over two cells
    Mark,       // a combining mark: drawn with the character before it
    Control,    // 0-31 and 127: shown as its PC glyph (0 as a blank)
    Invisible,  // any other control, format (bidirectional controls, zero-width joiners),
                // separator of lines or paragraphs, surrogate or unassigned code point
};
CharacterKind kindOf(char32_t c);

// Whether the character takes two cells (none below U+1100 does).
inline bool isWide(char32_t c) { return c >= 0x1100 && kindOf(c) == CharacterKind::Wide; }
// The cells the character takes: 2 for a wide one, else 1.
inline int cellsOf(char32_t c) { return isWide(c) ? 2 : 1; }
// The cells of a UTF-8 text.
std::size_t cellsOf(std::string_view utf8);
// The length in bytes of the longest start of the text that fits in `cells` cells.
std::size_t bytesFitting(std::string_view utf8, std::size_t cells);

// Whether the character is a small letter, a capital (or title-case) letter, or neither, by
// its Unicode category.
enum class LetterCase : unsigned char { None, Small, Capital };
LetterCase letterCaseOf(char32_t c);

// The text in normalisation form C (a malformed byte becomes U+FFFD).
std::string nfcOf(std::string_view utf8);
// Whether the text is sure to be in form C already: every character is one that no
// normalisation changes, moves or joins to the one before it (true for nearly every line of
// a text that was written composed, whatever its script).
bool isFormC(std::u32string_view text);
// Whether the character is one that form C keeps as it is, moves nowhere and joins to nothing:
// a text of such characters is in form C.
bool isStableInFormC(char32_t c);
std::u32string formCOf(std::u32string_view text);
// Every letter as its capital by the Unicode case mapping of single characters (ß stays).
std::string upperCaseOf(std::string_view utf8);
// The character with letter case taken away, one character for one: the small letter of its
// capital (so σ, ς and Σ are one, and ı, i, I and İ are one).
char32_t foldedCase(char32_t c);

}  // namespace gleaner
