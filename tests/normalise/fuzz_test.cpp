// Random texts made of the pieces dates are written with, through the normaliser, the state
// abbreviator and the packing: nothing may crash, run away or break the invariants.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "normalise/normalise_invariants.hpp"

namespace gleaner {
namespace {

constexpr std::array<std::string_view, 69> kPieces = {
    "0",          "1",         "2",
    "3",          "12",        "29",
    "31",         "1850",      "1699",
    "00",         "/",         "-",
    ",",          ".",         " ",
    "\t",         "E",         "D",
    "+",          "MAR",       "March",
    "MAY",        "Sept",      "DEC",
    "Feb",        "abt ",      "Before ",
    "ca",         "ESTIMATED", "CIRCA ",
    "9999999999", "(bapt)",    "(",
    ")",          "st",        "th",
    "7ber",       "^r",        "janvier",
    "Mai",        "Thursday",  "the ",
    "of ",        "b. ",       "A.D.",
    " mo. ",      "month ",    "11th",
    "O.S.",       "Old Style", "or thereabouts",
    "around ",    "by ",       "Pre ",
    "MDCC",       "xlij",      "XIV",
    "fourteenth", "twenty",    "-",
    "and ",       "mil ",      "sept ",
    "cent ",      "quatre ",   "vingt",
    " d. ",       "Martii",    "1751",
};

std::string randomText(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 200);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::size_t target = static_cast<std::size_t>(length(random));
    std::string text;
    while (text.size() < target) {
        if (kind(random) == 0) {
            text += static_cast<char>(byte(random));
        } else {
            text += kPieces[static_cast<std::size_t>(piece(random))];
        }
    }
    text.resize(target);
    return text;
}

TEST(NormaliseRandomInput, InvariantsHold) {
    std::mt19937 random(20240517);
    for (int i = 0; i < 200'000; ++i) {
        const std::string text = randomText(random);
        const std::string violation = normaliseInvariantViolation(text);
        ASSERT_TRUE(violation.empty()) << violation << " for \"" << text << '"';
    }
}

}  // namespace
}  // namespace gleaner
