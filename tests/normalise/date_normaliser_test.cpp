#include "normalise/date_normaliser.hpp"

#include <gtest/gtest.h>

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

std::ostream& operator<<(std::ostream& out, const DateCase& c) {
    return out << '"' << c.input << '"';
}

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
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, NormaliseDateCases,
    testing::Values(DateCase{"12 Mar 1850", " 12 Mar 1850", {1850, 3, 12, 0, Q::Plain}},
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
                    DateCase{"13/14/1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"3/1850", "  Mar 1850", {1850, 3, 0, 0, Q::Plain}},
                    DateCase{"3/12/50", " 12 Mar 1950", {1950, 3, 12, 0, Q::Plain}},
                    DateCase{"3/12", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"1850, 3/12", " 12 Mar 1850", {1850, 3, 12, 0, Q::Plain}},
                    DateCase{"abt 1850", "Abt   1850", {1850, 0, 0, 0, Q::About}},
                    DateCase{"Abt. 12 Mar 1850", "Abt 12 Mar 1850", {1850, 3, 12, 0, Q::About}},
                    DateCase{"ESTIMATED 1850", "Abt   1850", {1850, 0, 0, 0, Q::About}},
                    DateCase{"ca 1850", "Abt   1850", {1850, 0, 0, 0, Q::About}},
                    DateCase{"abt1850", "Abt   1850", {1850, 0, 0, 0, Q::About}},
                    DateCase{"Aft. Jan 1800", "Aft  Jan 1800", {1800, 1, 0, 0, Q::After}},
                    DateCase{"BEFORE 1 JAN 1850", "Bef 1 Jan 1850", {1850, 1, 1, 0, Q::Before}},
                    DateCase{"c. 1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"infant", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"NNNN", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"0/5/1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"1750/51", "   1750/1751", {1750, 0, 0, 1, Q::Plain}},
                    DateCase{"12 Feb 1750/1", " 12 Feb 1750/1751", {1750, 2, 12, 1, Q::Plain}},
                    DateCase{"Mar 12", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"1 Jan 1800 (bapt)", " 1 Jan 1800", {1800, 1, 1, 0, Q::Plain}},
                    DateCase{"14.7.1789", " 14 Jul 1789", {1789, 7, 14, 0, Q::Plain}}));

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
        {"after", "Aft", Q::After},     {"After", "Aft", Q::After},
        {"AFTER", "Aft", Q::After},     {"before", "Bef", Q::Before},
        {"Before", "Bef", Q::Before},   {"BEFORE", "Bef", Q::Before},
        {"about", "Abt", Q::About},     {"ABOUT", "Abt", Q::About},
        {"About", "Abt", Q::About},     {"ESTIMATED", "Abt", Q::About},
        {"Estimated", "Abt", Q::About}, {"estimated", "Abt", Q::About},
        {"circa", "Abt", Q::About},     {"Circa", "Abt", Q::About},
        {"CIRCA", "Abt", Q::About},     {"abt", "Abt", Q::About},
        {"ABT", "Abt", Q::About},       {"Abt", "Abt", Q::About},
        {"est", "Abt", Q::About},       {"EST", "Abt", Q::About},
        {"Est", "Abt", Q::About},       {"bef", "Bef", Q::Before},
        {"BEF", "Bef", Q::Before},      {"Bef", "Bef", Q::Before},
        {"AFT", "Aft", Q::After},       {"aft", "Aft", Q::After},
        {"Aft", "Aft", Q::After},       {"CA", "Abt", Q::About},
        {"ca", "Abt", Q::About},        {"Ca", "Abt", Q::About},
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
INSTANTIATE_TEST_SUITE_P(
    Qualifiers, NormaliseDateCases,
    testing::Values(
        // Another mixture of capitals is not a qualifier, and leaves no date.
        DateCase{"aBout 1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
        // A qualifier found before the text turns out not to be a date is forgotten.
        DateCase{"Abt infant", "See Notes", {0, 13, 0, 0, Q::Plain}},
        // The word alone: nothing is left behind it.
        DateCase{"abt", "See Notes", {0, 13, 0, 0, Q::Plain}}));

// Odd numbers and shapes: none of them states one real date.
INSTANTIATE_TEST_SUITE_P(
    OddNumbers, NormaliseDateCases,
    testing::Values(
        // An alternate year is the year after, also when written by its last digits.
        DateCase{"1759/0", "   1759/1760", {1759, 0, 0, 1, Q::Plain}},
        DateCase{"1799/00", "   1799/1800", {1799, 0, 0, 1, Q::Plain}},
        DateCase{"1750/2100", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"1750/52", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"-5/3/1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"-1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"1E999", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"99999999999999999999 Mar 1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"1850/99999999999999999999", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"5E-1", "See Notes", {0, 13, 0, 0, Q::Plain}},
        // A second month name, a year of one to three digits, no year at all.
        DateCase{"12 Jan May 1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"5 Mar 1/012", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"3/12/850", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"Mar 1, 01", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"Mar 31", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"3/1850/7", "See Notes", {0, 13, 0, 0, Q::Plain}},
        // No such day: 30 February, 29 February outside a year divisible by 4, 31 April.
        DateCase{"February 30, 1850", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"29 Feb 1851", "See Notes", {0, 13, 0, 0, Q::Plain}},
        DateCase{"29 Feb 1852", " 29 Feb 1852", {1852, 2, 29, 0, Q::Plain}},
        DateCase{"31 April 1850", "See Notes", {0, 13, 0, 0, Q::Plain}}));

// Forms of real records that the rules misread and the whole text gives.
INSTANTIATE_TEST_SUITE_P(
    WiderReading, NormaliseDateCases,
    testing::Values(
        DateCase{"Sept. 3, 1880", " 3 Sep 1880", {1880, 9, 3, 0, Q::Plain}},
        DateCase{"Thursday, 6 Jan 1898", " 6 Jan 1898", {1898, 1, 6, 0, Q::Plain}},
        DateCase{"B. 28 Nov 1627", " 28 Nov 1627", {1627, 11, 28, 0, Q::Plain}},
        DateCase{"20 septembre 1792", " 20 Sep 1792", {1792, 9, 20, 0, Q::Plain}},
        DateCase{"22.2.1640", " 22 Feb 1640", {1640, 2, 22, 0, Q::Plain}},
        DateCase{"1832-09-19", " 19 Sep 1832", {1832, 9, 19, 0, Q::Plain}},
        DateCase{"18501201", " 1 Dec 1850", {1850, 12, 1, 0, Q::Plain}},
        DateCase{"1699/00", "   1699/1700", {1699, 0, 0, 1, Q::Plain}},
        DateCase{"the 3d day of Jany. 1750/1", " 3 Jan 1750/1751", {1750, 1, 3, 1, Q::Plain}},
        DateCase{"abt. 23rd Sept. 1750", "Abt 23 Sep 1750", {1750, 9, 23, 0, Q::About}},
        DateCase{"Dec^r 3 1750", " 3 Dec 1750", {1750, 12, 3, 0, Q::Plain}},
        DateCase{"7ber 3 1711", " 3 Sep 1711", {1711, 9, 3, 0, Q::Plain}},
        DateCase{"13den Augustus 1764", " 13 Aug 1764", {1764, 8, 13, 0, Q::Plain}},
        DateCase{"23 de abril 1781", " 23 Apr 1781", {1781, 4, 23, 0, Q::Plain}},
        DateCase{"1 Mar 1850 A.D.", " 1 Mar 1850", {1850, 3, 1, 0, Q::Plain}},
        DateCase{"1850/03/12", " 12 Mar 1850", {1850, 3, 12, 0, Q::Plain}},
        // Day first with stops only where it cannot be month first as well.
        DateCase{"4.4.1850", " 4 Apr 1850", {1850, 4, 4, 0, Q::Plain}},
        DateCase{"3.4.1850", "See Notes", {0, 13, 0, 0, Q::Plain}}));

// A word or number left over: the text is not one date.
INSTANTIATE_TEST_SUITE_P(
    NotOneDate, NormaliseDateCases,
    testing::Values(DateCase{"1913-1976", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"78 Ys. 8 Mo. 5 Ds.", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"Born 15 September", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"12 Mar 1850 d. 1890", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    // An event word leads a date; behind it, it would be another event's word.
                    DateCase{"12 Mar 1850 died", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"Jan 1850 last", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"Mar 1850 living", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"12 Mar 1850 aged 3", "See Notes", {0, 13, 0, 0, Q::Plain}},
                    DateCase{"14th of March, 18", "See Notes", {0, 13, 0, 0, Q::Plain}}));

// A text that was cut may have lost what made it another date or none: it is never read.
TEST(NormaliseDate, CutTextIsNeverRead) {
    for (const char* text :
         {"Before 10/12/18", "12 September 1859", "BEFORE 1 JAN 1850", "1 Jan 1800 (bapt)"}) {
        EXPECT_EQ(normaliseDate(text, {.end = TextEnd::Cut}).text, "See Notes") << text;
        EXPECT_NE(normaliseDate(text).text, "See Notes") << text;
    }
}

// Only dates whose first two numbers could each be the month depend on the order.
TEST(NormaliseDate, TheOrderOfNumbersDecidesWhereEitherCouldBeTheMonth) {
    struct Case {
        const char* text;
        const char* monthFirst;
        const char* dayFirst;
    };
    const Case cases[] = {
        {"01/12/1850", " 12 Jan 1850", " 1 Dec 1850"},
        {"5-3-1850", " 3 May 1850", " 5 Mar 1850"},
        {"3.4.1850", "See Notes", " 3 Apr 1850"},
        {"1850, 3/12", " 12 Mar 1850", " 3 Dec 1850"},
        {"25/12/1850", " 25 Dec 1850", " 25 Dec 1850"},
        {"12/25/1850", " 25 Dec 1850", " 25 Dec 1850"},
        {"4/4/1850", " 4 Apr 1850", " 4 Apr 1850"},
        {"1832-09-10", " 10 Sep 1832", " 10 Sep 1832"},
        {"3/1850", "  Mar 1850", "  Mar 1850"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normaliseDate(c.text, {NumberOrder::MonthFirst}).text, c.monthFirst) << c.text;
        EXPECT_EQ(normaliseDate(c.text, {NumberOrder::DayFirst}).text, c.dayFirst) << c.text;
    }
}

TEST(NormaliseDate, LongNumbersAreNoDate) {
    const std::string digits(200, '7');
    EXPECT_EQ(normaliseDate(digits).text, "See Notes");
    EXPECT_EQ(normaliseDate("1 Jan " + digits).text, "See Notes");
}

}  // namespace
}  // namespace gleaner
