// Numbers written as words and as Roman numerals: the forms registers use, and the near
// misses that must give no number rather than a wrong one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "normalise/number_words.hpp"

namespace gleaner {
namespace {

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

TEST(NumberWords, RunsOfWordsGiveTheirNumber) {
    struct Case {
        const char* words;
        int value;  // -1: no number
        bool ordinal;
    };
    const Case cases[] = {
        {"FOURTEENTH", 14, true},
        {"TWENTY FIRST", 21, true},
        {"FIVE AND TWENTIETH", 25, true},
        {"ONE THOUSAND SEVEN HUNDRED AND SIXTY THREE", 1763, false},
        {"EIGHTEEN HUNDRED AND FIFTY", 1850, false},
        {"MIL SEPT CENT QUATRE VINGT", 1780, false},
        {"MIL SEPT CENT QUATRE VINGT DIX NEUF", 1799, false},
        {"SOIXANTE DIX", 70, false},
        {"VINGT ET UN", 21, false},
        {"VIGESIMO PRIMO", 21, true},
        {"OCTAVO", 8, true},
        // Near misses: a garbled year, two units, a number after an ordinal, a closing joiner.
        {"MIL HUIT CENT QUATRE SEIZE", -1, false},
        {"QUATRE DIX SEPT", -1, false},
        {"FIVE SIX", -1, false},
        {"FIRST TWO", -1, false},
        {"TWENTY AND", -1, false},
        {"HUNDRED HUNDRED", -1, false},
        {"THOUSAND THOUSAND", -1, false},
    };
    for (const Case& c : cases) {
        const auto number = numberOfWords(wordsOf(c.words));
        if (c.value < 0) {
            EXPECT_FALSE(number) << c.words << " gives " << number->value;
            continue;
        }
        ASSERT_TRUE(number) << c.words;
        EXPECT_EQ(number->value, c.value) << c.words;
        EXPECT_EQ(number->ordinal, c.ordinal) << c.words;
    }
}

TEST(NumberWords, OnlyStrictRomanNumerals) {
    EXPECT_EQ(romanValue("MDCCXLIJ"), 1742);
    EXPECT_EQ(romanValue("MDCCLX"), 1760);
    EXPECT_EQ(romanValue("XIV"), 14);
    EXPECT_EQ(romanValue("MMMDCCCLXXXVIII"), 3888);
    for (const char* word : {"I", "IIII", "VX", "IL", "MJM", "MDCCLXJX", "DD", "MAY", ""}) {
        EXPECT_FALSE(romanValue(word)) << word;
    }
    EXPECT_FALSE(romanValue(std::string(5000, 'M')));
}

}  // namespace
}  // namespace gleaner
