#pragma once
// Numbers written as words or as Roman numerals, as registers write days and years:
// "fourteenth", "twenty first", "douze", "mil sept cent quatre vingt", "octavo", "MDCCxlij".
// Every lookup takes a word in capitals without accents (foldDateLetter).
#include <optional>
#include <string_view>
#include <vector>

namespace gleaner {

// The value of a run of number words: units and tens add up ("twenty first" 21, "dix sept"
// 17), a hundred multiplies what stands before it, a thousand closes a group ("one thousand
// seven hundred and sixty two" 1762); "quatre vingt" is four twenties. Nothing when a word
// is not a number word or the run is not one number.
struct WordNumber {
    int value;
    bool ordinal;  // its last word is an ordinal: fourteenth, octavo, secondo
};
std::optional<WordNumber> numberOfWords(const std::vector<std::string_view>& words);
bool isNumberWord(std::string_view word);
// "and", "et": a joiner that may stand inside a run of number words.
bool isNumberJoiner(std::string_view word);

// The value of a Roman numeral of two or more letters in its strict form (IV, not IIII; a
// final J as I, as in xlij), or nothing.
std::optional<int> romanValue(std::string_view word);

}  // namespace gleaner
