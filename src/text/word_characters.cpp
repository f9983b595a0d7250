#include "text/word_characters.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"
#include "load/work_file_format.hpp"
#include "charset/letter_case.hpp"

namespace gleaner {

namespace {

// Words that records write short with a full stop, in capitals and without it: titles, given
// names, place words, months and date words, and the old written forms of the US states.
constexpr std::string_view kAbbreviations[] = {
    // titles and the like
    "MR",
    "MRS",
    "MS",
    "MESSRS",
    "DR",
    "REV",
    "REVD",
    "CAPT",
    "COL",
    "GEN",
    "LT",
    "MAJ",
    "SGT",
    "CPL",
    "PVT",
    "HON",
    "ESQ",
    "JR",
    "SR",
    "JUN",
    "SEN",
    "PROF",
    "DEA",
    "ELD",
    // given names
    "WM",
    "JAS",
    "JNO",
    "CHAS",
    "THOS",
    "GEO",
    "BENJ",
    "SAML",
    "JOS",
    "ALEXR",
    "ANDW",
    "DANL",
    "EDWD",
    "ELIZ",
    "FREDK",
    "HY",
    "JONA",
    "NATHL",
    "RICHD",
    "ROBT",
    "MARGT",
    "CATH",
    // place words
    "CO",
    "TWP",
    "TP",
    "PAR",
    "CEM",
    "ST",
    "MT",
    "FT",
    "PT",
    "BRO",
    "BROS",
    "DIST",
    "PROV",
    "ENG",
    // months and date words
    "JAN",
    "JANY",
    "FEB",
    "FEBY",
    "MAR",
    "APR",
    "AUG",
    "SEP",
    "SEPT",
    "OCT",
    "NOV",
    "DEC",
    "ABT",
    "BEF",
    "AFT",
    "EST",
    "CA",
    "CIR",
    "BAPT",
    "BUR",
    "CHR",
    "DAU",
    "DEC'D",
    "DECD",
    // states as they were written
    "ALA",
    "ARIZ",
    "ARK",
    "CAL",
    "CALIF",
    "COLO",
    "CONN",
    "DEL",
    "FLA",
    "GA",
    "ILL",
    "IND",
    "KAN",
    "KANS",
    "KY",
    "LA",
    "MD",
    "MASS",
    "MICH",
    "MINN",
    "MISS",
    "MO",
    "MONT",
    "NEB",
    "NEBR",
    "NEV",
    "OKLA",
    "ORE",
    "OREG",
    "PA",
    "PENN",
    "PENNA",
    "TENN",
    "TEX",
    "VT",
    "VA",
    "WASH",
    "WIS",
    "WISC",
    "WYO",
    "DAK",
};

}  // namespace

bool isSmallLetter(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    return letterCaseOf(c) == LetterCase::Small;
}

bool isCapitalLetter(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return letterCaseOf(c) == LetterCase::Capital;
}

bool isClosingPunctuation(char32_t c) {
    return c == ')' || c == ']' || c == '}' || c == '"' || c == '\'' || c == 0x2019 ||
           c == 0x201D || c == 0xBB;
}

bool isTrailingPunctuation(char32_t c) {
    return c == ',' || c == ';' || c == ':' || isClosingPunctuation(c);
}

bool isOpeningPunctuation(char32_t c) {
    return c == '(' || c == '[' || c == '{' || c == '"' || c == 0x2018 || c == 0x201C || c == 0xAB;
}

bool keepsItsFullStop(std::u32string_view word) {
    std::size_t letters = 0;
    std::string upper;  // the word in ASCII capitals, while it is ASCII
    bool ascii = true;
    for (char32_t c : word) {
        if (c == kRightHalfCell) continue;
        if (!isFullStop(c)) ++letters;
        ascii = ascii && c < 0x80;
        if (ascii) upper += asciiUpper(static_cast<char>(c));
    }
    if (letters <= 1) return true;
    if (word.find(U'.') != std::u32string_view::npos) return true;  // N.Y, U.S.A
    return ascii && std::ranges::find(kAbbreviations, upper) != std::end(kAbbreviations);
}

namespace {

// The end of a word without its trailing punctuation; closing brackets and quotes stay when
// `keepClosing`.
std::size_t endWithout(std::u32string_view word, std::size_t first, bool keepClosing) {
    std::size_t end = word.size();
    for (bool dropped = true; dropped && end > first;) {
        const char32_t last = word[end - 1];
        dropped = (isTrailingPunctuation(last) && !(keepClosing && isClosingPunctuation(last))) ||
                  (isFullStop(last) && !keepsItsFullStop(word.substr(first, end - 1 - first)));
        if (dropped) --end;
    }
    return end;
}

}  // namespace

MarkedPart markedPartOf(std::u32string_view word) {
    std::size_t first = 0;
    while (first < word.size() && isOpeningPunctuation(word[first])) ++first;
    const std::size_t end = endWithout(word, first, false);
    const std::size_t closed = std::max(endWithout(word, first, true), end);
    if (end == first) return {0, word.size(), word.size()};
    return {first, end - first, closed};
}

std::vector<TextWord> wordsOf(std::u32string_view text) {
    std::vector<TextWord> words;
    for (std::size_t start = text.find_first_not_of(U' '); start < text.size();) {
        const std::size_t end = std::min(text.find(U' ', start), text.size());
        const MarkedPart part = markedPartOf(text.substr(start, end - start));
        words.push_back({start, end, start + part.offset, start + part.offset + part.length,
                         start + part.closedLength});
        start = text.find_first_not_of(U' ', end);
    }
    return words;
}

std::vector<TextWord> wordsOf(std::string_view utf8) {
    std::u32string characters;
    std::vector<std::size_t> byteAt;  // of each character, and the end
    for (std::size_t at = 0; at < utf8.size();) {
        const DecodedCharacter d = decodeUtf8At(utf8, at);
        characters += d.codePoint;
        byteAt.push_back(at);
        at += d.length;
    }
    byteAt.push_back(utf8.size());
    std::vector<TextWord> words = wordsOf(std::u32string_view(characters));
    for (TextWord& word : words) {
        for (std::size_t* place :
             {&word.start, &word.end, &word.keptStart, &word.keptEnd, &word.closedEnd})
            *place = byteAt[*place];
    }
    return words;
}

LineJoin lineJoin(char32_t beforeLast, char32_t last, char32_t nextFirst) {
    if (!isHyphen(last)) return LineJoin::Blank;
    return isLetter(beforeLast) && isSmallLetter(nextFirst) ? LineJoin::DropHyphen
                                                            : LineJoin::Nothing;
}

}  // namespace gleaner
