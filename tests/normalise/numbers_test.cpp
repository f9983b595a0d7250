#include "normalise/numbers.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

namespace gleaner {
namespace {

struct NumberCase {
    std::string text;
    double value;
};

TEST(NumberOfText, ReadsTheLongestLeadingNumber) {
    // clang-format off
    const NumberCase cases[] = {
        {"12 MARCH 1850", 12},  {"12 3", 123},      {" 12,", 12},       {"MAR", 0},
        {"", 0},                {"-5", -5},         {"+7", 7},          {"- 5", -5},
        {"1\t2\n3", 123},       {"1.5", 1.5},       {".5", 0.5},        {"1.", 1},
        {".", 0},               {"-", 0},           {"--5", 0},         {"+-5", 0},
        {"1E3", 1000},          {"1D3", 1000},      {"1e3", 1000},      {"2.5E1", 25},
        {"1 2 D 2", 1200},      {"1E-2", 0.01},     {"1E+2", 100},      {"1E", 1},
        {"1E+", 1},             {"E5", 0},          {"12DEC1850", 12},  {"12-3-1850", 12},
        {"3/12", 3},            {"0/5/1850", 0},    {"1.2.3", 1.2},     {"1\r2", 1},
    };
    // clang-format on
    for (const NumberCase& c : cases) {
        EXPECT_DOUBLE_EQ(numberOfText(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberOfText, OutOfRangeValuesAreClamped) {
    EXPECT_EQ(numberOfText("1E999"), DBL_MAX);
    EXPECT_EQ(numberOfText("-1D999"), -DBL_MAX);
    EXPECT_EQ(numberOfText("1E-999"), 0.0);
    EXPECT_EQ(numberOfText("1E99999999999999999999999"), DBL_MAX);
    // Whether a value is too large or too small depends on its digits, not only the exponent.
    EXPECT_EQ(numberOfText("0." + std::string(400, '0') + "1E1"), 0.0);
    EXPECT_EQ(numberOfText("1" + std::string(400, '0') + "E-1"), DBL_MAX);
    EXPECT_DOUBLE_EQ(numberOfText("0." + std::string(400, '0') + "1E400"), 0.1);
}

// Halves go to the even neighbour; the dates of the usual shapes carry no fraction at all
// (their periods are removed first), so the rule only decides texts such as 5E-1.
TEST(WholeNumberOfText, RoundsHalvesToEven) {
    EXPECT_EQ(wholeNumberOfText("1.5"), 2);
    EXPECT_EQ(wholeNumberOfText("2.5"), 2);
    EXPECT_EQ(wholeNumberOfText("3.5"), 4);
    EXPECT_EQ(wholeNumberOfText("-2.5"), -2);
    EXPECT_EQ(wholeNumberOfText("-1.5"), -2);
    EXPECT_EQ(wholeNumberOfText("2.4999"), 2);
    EXPECT_EQ(wholeNumberOfText("2.5001"), 3);
    EXPECT_EQ(wholeNumberOfText("0.5"), 0);
    EXPECT_EQ(wholeNumberOfText("-0.5"), 0);
    EXPECT_EQ(wholeNumberOfText("25E-1"), 2);
    EXPECT_EQ(wholeNumberOfText("15D-1"), 2);
    EXPECT_EQ(wholeNumberOfText("1850"), 1850);
}

TEST(WholeNumberOfText, HugeValuesAreHeldAtTheEnds) {
    EXPECT_EQ(wholeNumberOfText("1E999"), LLONG_MAX);
    EXPECT_EQ(wholeNumberOfText("-1E999"), LLONG_MIN);
    EXPECT_EQ(wholeNumberOfText(std::string(200, '9')), LLONG_MAX);
    EXPECT_EQ(wholeNumberOfText("9223372036854775807"), LLONG_MAX);
    EXPECT_EQ(wholeNumberOfText("-9223372036854775808"), LLONG_MIN);
    EXPECT_EQ(wholeNumberOfText("1E18"), 1'000'000'000'000'000'000LL);
}

TEST(TextOfNumber, HasNoSignBlankOrLeadingZero) {
    EXPECT_EQ(textOfNumber(wholeNumberOfText("05")), "5");
    EXPECT_EQ(textOfNumber(1850), "1850");
    EXPECT_EQ(textOfNumber(0), "0");
    EXPECT_EQ(textOfNumber(-12), "12");
    EXPECT_EQ(textOfNumber(LLONG_MIN), "9223372036854775808");
    EXPECT_EQ(textOfNumber(LLONG_MAX), "9223372036854775807");
}

}  // namespace
}  // namespace gleaner
