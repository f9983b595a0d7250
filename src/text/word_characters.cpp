#include "text/word_characters.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "charset/cp437.hpp"
#include "charset/letter_case.hpp"

namespace gleaner {

namespace {

// Words that records write short with a full stop, in capitals and without it: titles, given
// names, place words, months and date words, and the old written forms of the US states.
constexpr std::string_view kAbbreviations[] = {
    // titles and the like
    "MR", "MRS", "MS", "MESSRS", "DR", "REV", "REVD", "CAPT", "COL", "GEN", "LT", "MAJ", "SGT",
    "CPL", "PVT", "HON", "ESQ", "JR", "SR", "JUN", "SEN", "PROF", "DEA", "ELD",
    // given names
    "WM", "JAS", "JNO", "CHAS", "THOS", "GEO", "BENJ", "SAML", "JOS", "ALEXR", "ANDW", "DANL",
    "EDWD", "ELIZ", "FREDK", "HY", "JONA", "NATHL", "RICHD", "ROBT", "MARGT", "CATH",
    // place words
    "CO", "TWP", "TP", "PAR", "CEM", "ST", "MT", "FT", "PT", "BRO", "BROS", "DIST", "PROV", "ENG",
    // months and date words
    "JAN", "JANY", "FEB", "FEBY", "MAR", "APR", "AUG", "SEP", "SEPT", "OCT", "NOV", "DEC",
    "ABT", "BEF", "AFT", "EST", "CA", "CIR", "BAPT", "BUR", "CHR", "DAU", "DEC'D", "DECD",
    // states as they were written
    "ALA", "ARIZ", "ARK", "CAL", "CALIF", "COLO", "CONN", "DEL", "FLA", "GA", "ILL", "IND",
    "KAN", "KANS", "KY", "LA", "MD", "MASS", "MICH", "MINN", "MISS", "MO", "MONT", "NEB",
    "NEBR", "NEV", "OKLA", "ORE", "OREG", "PA", "PENN", "PENNA", "TENN", "TEX", "VT", "VA",
    "WASH", "WIS", "WISC", "WYO", "DAK",
};

}  // namespace

char32_t textCharacter(char pcByte) { return cp437ToUnicode(static_cast<std::uint8_t>(pcByte)); }

bool isSmallLetter(char32_t c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 0xDF && c <= 0xFF) return c != 0xF7;     // Latin-1 small letters, less the sign
    if (c >= 0x100 && c <= 0x17F) return (c & 1) == 1;  // Latin Extended-A, mostly odd
    return c >= 0x3B1 && c <= 0x3C9;                    // Greek
}

bool isCapitalLetter(char32_t c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
    if (c >= 0x100 && c <= 0x17F) return (c & 1) == 0;
    return c >= 0x391 && c <= 0x3A9;
}

bool isTrailingPunctuation(char32_t c) {
    return c == ',' || c == ';' || c == ':' || c == ')' || c == ']' || c == '}' || c == '"' ||
           c == '\'' || c == 0x2019 || c == 0x201D || c == 0xBB;
}

bool isOpeningPunctuation(char32_t c) {
    return c == '(' || c == '[' || c == '{' || c == '"' || c == 0x2018 || c == 0x201C || c == 0xAB;
}

bool keepsItsFullStop(std::string_view word) {
    std::size_t letters = 0;
    for (char c : word)
        if (!isFullStop(textCharacter(c))) ++letters;
    if (letters <= 1) return true;
    if (word.find('.') != std::string_view::npos) return true;  // N.Y, U.S.A
    const std::string upper = asciiUpperCase(word);
    return std::ranges::find(kAbbreviations, upper) != std::end(kAbbreviations);
}

MarkedPart markedPartOf(std::string_view word) {
    std::size_t first = 0, end = word.size();
    while (first < end && isOpeningPunctuation(textCharacter(word[first]))) ++first;
    for (bool dropped = true; dropped && end > first;) {
        const char32_t last = textCharacter(word[end - 1]);
        dropped = isTrailingPunctuation(last) ||
                  (isFullStop(last) && !keepsItsFullStop(word.substr(first, end - 1 - first)));
        if (dropped) --end;
    }
    if (end == first) return {0, word.size()};
    return {first, end - first};
}

LineJoin lineJoin(char32_t beforeLast, char32_t last, char32_t nextFirst) {
    if (!isHyphen(last)) return LineJoin::Blank;
    return isLetter(beforeLast) && isSmallLetter(nextFirst) ? LineJoin::DropHyphen : LineJoin::Nothing;
}

}  // namespace gleaner
