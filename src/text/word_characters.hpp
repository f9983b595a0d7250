#pragma once
// What the marks take for letters, hyphens, full stops and the punctuation around a word, and
// how the end of one line joins the next in a marked block. The one place that says so:
// characters are asked about as code points, so the rules do not depend on how a text is
// held.
#include <cstdint>
#include <string_view>
#include <vector>

namespace gleaner {

bool isSmallLetter(char32_t c);
bool isCapitalLetter(char32_t c);
inline bool isLetter(char32_t c) { return isSmallLetter(c) || isCapitalLetter(c); }
inline bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
inline bool isHyphen(char32_t c) { return c == '-'; }
inline bool isFullStop(char32_t c) { return c == '.'; }
inline bool isComma(char32_t c) { return c == ','; }
inline bool isBlank(char32_t c) { return c == ' ' || c == 0; }
// Punctuation a word is marked without when it follows the word: a comma, semicolon or colon,
// a closing bracket or quote.
bool isTrailingPunctuation(char32_t c);
// Closing brackets and quotes.
bool isClosingPunctuation(char32_t c);
// Opening brackets and quotes, left out when they lead a word.
bool isOpeningPunctuation(char32_t c);

// A word written short with a full stop that belongs to it: a known abbreviation (`Co.`,
// `Wm.`, `Wash.`, `Sept.`), one letter (`J.`) or letters with full stops between them (`N.Y.`).
// `word` is the word without its final full stop.
bool keepsItsFullStop(std::u32string_view word);

// The part of a word (a run of characters without a blank) that a word mark takes: the word
// without the opening punctuation that leads it and the punctuation that ends it. A word of
// punctuation only is taken whole.
struct MarkedPart {
    std::size_t offset = 0;
    std::size_t length = 0;
    // The length from the word's start of the word with its opening punctuation and the
    // closing brackets and quotes: what a block that holds the opening one takes.
    std::size_t closedLength = 0;
};
MarkedPart markedPartOf(std::u32string_view word);

// The words of a text (runs of characters between blanks): where each starts and ends (one
// past its last character), and the part a word mark takes of it.
struct TextWord {
    std::size_t start = 0, end = 0;
    std::size_t keptStart = 0, keptEnd = 0;
    std::size_t closedEnd = 0;  // the end with the closing brackets and quotes
};
std::vector<TextWord> wordsOf(std::u32string_view text);
// The same for a UTF-8 text, the places counted in bytes.
std::vector<TextWord> wordsOf(std::string_view utf8);

// How the last character of a line (and the one before it) joins the next line's first one
// in a block: with one blank; or, after a hyphen, with nothing, and the hyphen left out too
// when it divides a word (a letter before it and a small letter after it).
enum class LineJoin { Blank, Nothing, DropHyphen };
LineJoin lineJoin(char32_t beforeLast, char32_t last, char32_t nextFirst);

}  // namespace gleaner
