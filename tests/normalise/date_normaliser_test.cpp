#include "normalise/date_normaliser.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace gleaner {
namespace {

using Q = DateQualifier;

struct DateCase {
    const char* input;
    const char* text;
    DateParts parts;  // year, month, day, offset, qualifier
};

std::ostream& operator<<(std::ostream& out, const DateCase& c) { return out << '"' << c.input << '"'; }

class NormaliseDateCases : public testing::TestWithParam<DateCase> {};

TEST_P(NormaliseDateCases, GivesTextAndParts) {
    const DateCase& c = GetParam();
    const NormalisedDate result = normaliseDate(c.input);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.parts.year, c.parts.year);
    EXPECT_EQ(result.parts.month, c.parts.month);
    EXPECT_EQ(result.parts.day, c.parts.day);
    EXPECT_EQ(result.parts.dualYearOffset, c.parts.dualYearOffset);
    EXPECT_EQ(result.parts.qualifier, c.parts.qualifier);
}

// The shapes in which dates arrive, odd results included.
INSTANTIATE_TEST_SUITE_P(EdgeCases, NormaliseDateCases, testing::Values(
    DateCase{"12 Mar 1850", " 12 Mar 1850", {1850, 3, 12, 0, Q::Plain}},
    DateCase{"March 12, 1850", " 12 Mar 1850", {1850, 3, 12, 0, Q::Plain}},
    DateCase{"Mar 12 1850", " 12 Mar 1850", {1850, 3, 12, 0, Q::Plain}},
    DateCase{"12 MAY 1850", " 12 May 1850", {1850, 5, 12, 0, Q::Plain}},
    DateCase{"12 Sept 1850", " 12 Sep 1850", {1850, 9, 12, 0, Q::Plain}},
    DateCase{"March 1850", "  Mar 1850", {1850, 3, 0, 0, Q::Plain}},
    DateCase{"1850", "   1850", {1850, 0, 0, 0, Q::Plain}},
    DateCase{"3/12/1850", " 12 Mar 1850", {1850, 3, 12, 0, Q::Plain}},
    DateCase{"12-3-1850", " 3 Dec 1850", {1850, 12, 3, 0, Q::Plain}},
    DateCase{"05/03/1850", " 3 May 1850", {1850, 5, 3, 0, Q::Plain}},
    DateCase{"25/12/1850", " 25 Dec 1850", {1850, 12, 25, 0, Q::Plain}},
    DateCase{"13/14/1850", " 14 13 1850", {1850, 13, 14, 0, Q::Plain}},
    DateCase{"3/1850", "  Mar 1850", {1850, 3, 0, 0, Q::Plain}},
    DateCase{"3/12/50", " 12 Mar 1950", {1950, 3, 12, 0, Q::Plain}},
    DateCase{"3/12", " 12 Mar 1912", {1912, 3, 12, 0, Q::Plain}},
    DateCase{"1850, 3/12", " 12 Mar 1850", {1850, 3, 12, 0, Q::Plain}},
    DateCase{"abt 1850", "Abt   1850", {1850, 0, 0, 0, Q::About}},
    DateCase{"Abt. 12 Mar 1850", "Abt 12 Mar 1850", {1850, 3, 12, 0, Q::About}},
    DateCase{"ESTIMATED 1850", "Abt   1850", {1850, 0, 0, 0, Q::About}},
    DateCase{"ca 1850", "Abt   1850", {1850, 0, 0, 0, Q::About}},
    DateCase{"abt1850", "Abt   850", {850, 0, 0, 0, Q::About}},
    DateCase{"Aft. Jan 1800", "Aft  Jan 1800", {1800, 1, 0, 0, Q::After}},
    DateCase{"BEFORE 1 JAN 1850", "Bef 1 Jan 1850", {1850, 1, 1, 0, Q::Before}},
    DateCase{"c. 1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
    DateCase{"infant", "See Notes", {0, 13, 0, 0, Q::Plain}},
    DateCase{"NNNN", "See Notes", {0, 13, 0, 0, Q::Plain}},
    DateCase{"0/5/1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
    DateCase{"1750/51", "   1750/1751", {1750, 0, 0, 1, Q::Plain}},
    DateCase{"12 Feb 1750/1", " 12 Feb 1750/1751", {1750, 2, 12, 1, Q::Plain}},
    DateCase{"Mar 12", "   ", {0, 0, 12, 0, Q::Plain}},
    DateCase{"1 Jan 1800 (bapt)", " 1 Jan 1800", {1800, 1, 1, 0, Q::Plain}},
    DateCase{"14.7.1789", "   1471", {1471, 0, 0, 0, Q::Plain}}));

struct QualifierCase {
    const char* spelling;
    const char* text;
    DateQualifier code;
};

// Every spelling of every qualifier word. A long word must be taken whole before a short one
// that begins it (before/bef, after/aft, ESTIMATED/EST): a wrong order leaves "ore 1850" and
// the like, which is no date.
TEST(NormaliseDate, EverySpellingOfEveryQualifier) {
    const QualifierCase cases[] = {
        {"after", "Aft", Q::After},      {"After", "Aft", Q::After},      {"AFTER", "Aft", Q::After},
        {"before", "Bef", Q::Before},    {"Before", "Bef", Q::Before},    {"BEFORE", "Bef", Q::Before},
        {"about", "Abt", Q::About},      {"ABOUT", "Abt", Q::About},      {"About", "Abt", Q::About},
        {"ESTIMATED", "Abt", Q::About},  {"Estimated", "Abt", Q::About},  {"estimated", "Abt", Q::About},
        {"circa", "Abt", Q::About},      {"Circa", "Abt", Q::About},      {"CIRCA", "Abt", Q::About},
        {"abt", "Abt", Q::About},        {"ABT", "Abt", Q::About},        {"Abt", "Abt", Q::About},
        {"est", "Abt", Q::About},        {"EST", "Abt", Q::About},        {"Est", "Abt", Q::About},
        {"bef", "Bef", Q::Before},       {"BEF", "Bef", Q::Before},       {"Bef", "Bef", Q::Before},
        {"AFT", "Aft", Q::After},        {"aft", "Aft", Q::After},        {"Aft", "Aft", Q::After},
        {"CA", "Abt", Q::About},         {"ca", "Abt", Q::About},         {"Ca", "Abt", Q::About},
    };
    for (const QualifierCase& c : cases) {
        for (const char* tail : {" 1850", ". 1850"}) {
            const std::string input = std::string(c.spelling) + tail;
            const NormalisedDate result = normaliseDate(input);
            EXPECT_EQ(result.text, std::string(c.text) + "   1850") << input;
            EXPECT_EQ(result.parts, (DateParts{1850, 0, 0, 0, c.code})) << input;
        }
    }
}

// Qualifier spellings that are not qualifiers, and qualifiers with no date behind them.
INSTANTIATE_TEST_SUITE_P(Qualifiers, NormaliseDateCases, testing::Values(
    // Another mixture of capitals is not a qualifier, and leaves no date.
    DateCase{"aBout 1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
    // A qualifier found before the text turns out not to be a date is forgotten.
    DateCase{"Abt infant", "See Notes", {0, 13, 0, 0, Q::Plain}},
    // The word alone: nothing is left behind it.
    DateCase{"abt", "See Notes", {0, 13, 0, 0, Q::Plain}}));

// Numeric input that leaves the usual ranges.
INSTANTIATE_TEST_SUITE_P(OddNumbers, NormaliseDateCases, testing::Values(
    // Alternate years earlier than the year give a negative offset.
    DateCase{"1759/0", "   1759/1750", {1759, 0, 0, -9, Q::Plain}},
    DateCase{"1799/00", "   1799/1700", {1799, 0, 0, -99, Q::Plain}},
    DateCase{"1750/2100", "   1750/2100", {1750, 0, 0, 350, Q::Plain}},
    // A leading minus sign makes the text a number, then becomes the first "/": the month is
    // the number of an empty piece (0, kept as its digits and named by no table entry), 5 the
    // day, and "3/1850" the year with its alternate year.
    DateCase{"-5/3/1850", " 5 0 3/1850", {3, 0, 5, 1847, Q::Plain}},
    DateCase{"-1850", "  0 1850", {1850, 0, 0, 0, Q::Plain}},
    // Before a month name the hyphen becomes a blank, and the day is 5.
    DateCase{"-5 Mar 1850", " 5 Mar 1850", {1850, 3, 5, 0, Q::Plain}},
    // Huge numbers are held at the largest whole number the parts can keep.
    DateCase{"1E999", "   1E99", {INT_MAX, 0, 0, 0, Q::Plain}},
    DateCase{"99999999999999999999 Mar 1850", " 2147483647 Mar 1850",
             {1850, 3, INT_MAX, 0, Q::Plain}},
    DateCase{"1850/99999999999999999999", "   1850/2147483647",
             {1850, 0, 0, INT_MAX - 1850, Q::Plain}},
    // 0.5 rounds to the even 0, so 5E-1 does not begin a date.
    DateCase{"5E-1", "See Notes", {0, 13, 0, 0, Q::Plain}}));

// Branches of the steps that the shapes above do not reach.
INSTANTIATE_TEST_SUITE_P(Steps, NormaliseDateCases, testing::Values(
    // The table is searched entry by entry, not the text from the left: the full name MAY
    // is found before the abbreviation JAN that stands earlier in the text.
    DateCase{"12 Jan May 1850", " 12 May 1850", {1850, 5, 12, 0, Q::Plain}},
    // An alternate year is written as its number when there is a year, as it came otherwise.
    DateCase{"5 Mar 1/012", " 5 Mar 1/12", {1, 3, 5, 11, Q::Plain}},
    DateCase{"5 Mar 0/012", " 5 Mar 0/012", {0, 3, 5, 12, Q::Plain}},
    // A year of three characters stays as it came; one of two gets "19" in front.
    DateCase{"3/12/850", " 12 Mar 850", {850, 3, 12, 0, Q::Plain}},
    DateCase{"Mar 1, 01", " 1 Mar 1901", {1901, 3, 1, 0, Q::Plain}},
    // A day of 31 stays a day; a number above 31 behind the month name is the year.
    DateCase{"Mar 31", "   ", {0, 0, 31, 0, Q::Plain}},
    DateCase{"Mar 32", "  Mar 1932", {1932, 3, 0, 0, Q::Plain}},
    // A month/day/year date whose day turns out to be above 31 keeps it as the year.
    DateCase{"3/1850/7", "  Mar 1850", {1850, 3, 0, 0, Q::Plain}},
    // A first "/" beyond the third character: the date is blank-separated.
    DateCase{"1850/3/12", "   1850/3", {1850, 0, 0, -1847, Q::Plain}}));

TEST(NormaliseDate, LongInputIsCutToItsPieces) {
    const std::string digits(200, '7');
    EXPECT_EQ(normaliseDate(digits).text, "   7777");
    const NormalisedDate named = normaliseDate("1 Jan " + digits);
    EXPECT_EQ(named.text, " 1 Jan 7777");
    EXPECT_EQ(named.parts.year, 7777);
}

}  // namespace
}  // namespace gleaner
