#include "paf/date_packing.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "normalise/date_normaliser.hpp"

namespace gleaner {
namespace {

using Q = DateQualifier;

struct PackCase {
    const char* what;
    DateParts parts;  // year, month, day, offset, qualifier
    PackedDate bytes;
};

void expectPacks(const PackCase& c) { EXPECT_EQ(packDate(c.parts), c.bytes) << c.what; }

TEST(PackDate, FourBytesOfADate) {
    const PackCase cases[] = {
        {"12 May 1870", {1870, 5, 12, 0, Q::Plain}, {0x74, 0xE2, 0xB2, 0x00}},
        {"Abt 3 Feb 1750/51", {1750, 2, 3, 1, Q::About}, {0x6D, 0x61, 0x0D, 0x01}},
        {"See Notes", {0, 13, 0, 0, Q::Plain}, {0x00, 0x06, 0x82, 0x00}},
        {"no year", {0, 3, 12, 0, Q::Plain}, {0x00, 0x00, 0x02, 0x00}},
        {"all parts 0", {0, 0, 0, 0, static_cast<Q>(0)}, {0x00, 0x00, 0x02, 0x00}},
        {"no year drops qualifier and offset", {0, 3, 12, 7, Q::After}, {0x00, 0x00, 0x02, 0x00}},
        {"no month drops the day", {1900, 0, 5, 0, Q::Plain}, {0x76, 0xC0, 0x02, 0x00}},
        {"month 13 keeps its parts", {1850, 13, 14, 0, Q::Plain}, {0x73, 0xA6, 0xBA, 0x00}},
        {"every bit set", {4095, 31, 31, 255, Q::After}, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const PackCase& c : cases) expectPacks(c);
}

// A part that does not fit is packed as absent; every other part keeps its own bits.
TEST(PackDate, PartsOutOfRangeDoNotSpill) {
    const PackCase cases[] = {
        {"month 32", {1850, 32, 12, 1, Q::About}, {0x73, 0xA0, 0x01, 0x01}},
        {"month -1", {1850, -1, 12, 1, Q::About}, {0x73, 0xA0, 0x01, 0x01}},
        {"day 32", {1850, 5, 32, 1, Q::About}, {0x73, 0xA2, 0x81, 0x01}},
        {"day -1", {1850, 5, -1, 1, Q::About}, {0x73, 0xA2, 0x81, 0x01}},
        {"offset -9", {1850, 5, 12, -9, Q::About}, {0x73, 0xA2, 0xB1, 0x00}},
        {"offset 256", {1850, 5, 12, 256, Q::About}, {0x73, 0xA2, 0xB1, 0x00}},
        {"offset INT_MIN", {1850, 5, 12, INT_MIN, Q::About}, {0x73, 0xA2, 0xB1, 0x00}},
        // Without its year the date keeps nothing but the plain qualifier.
        {"year 4096", {4096, 5, 12, 1, Q::About}, {0x00, 0x00, 0x02, 0x00}},
        {"year -1", {-1, 5, 12, 1, Q::About}, {0x00, 0x00, 0x02, 0x00}},
        {"year INT_MAX", {INT_MAX, 5, 12, 1, Q::About}, {0x00, 0x00, 0x02, 0x00}},
        // A See Notes month keeps its day when the year goes.
        {"year 5000, month 13", {5000, 13, 14, 0, Q::Plain}, {0x00, 0x06, 0xBA, 0x00}},
        {"qualifier 7", {1850, 5, 12, 1, static_cast<Q>(7)}, {0x73, 0xA2, 0xB2, 0x01}},
    };
    for (const PackCase& c : cases) expectPacks(c);
}

// The same with every other bit of the date set: a dropped part clears its own bits (and, by
// the rules for a missing month, the day) and nothing else.
TEST(PackDate, PartsOutOfRangeAmongFullNeighbours) {
    const PackCase cases[] = {
        {"month 32", {4095, 32, 31, 255, Q::After}, {0xFF, 0xF0, 0x03, 0xFF}},
        {"month -1", {4095, -1, 31, 255, Q::After}, {0xFF, 0xF0, 0x03, 0xFF}},
        {"day 32", {4095, 31, 32, 255, Q::After}, {0xFF, 0xFF, 0x83, 0xFF}},
        {"day INT_MAX", {4095, 31, INT_MAX, 255, Q::After}, {0xFF, 0xFF, 0x83, 0xFF}},
        {"offset 256", {4095, 31, 31, 256, Q::After}, {0xFF, 0xFF, 0xFF, 0x00}},
        {"offset -1", {4095, 31, 31, -1, Q::After}, {0xFF, 0xFF, 0xFF, 0x00}},
        {"year 4096, month 13", {4096, 13, 31, 255, Q::After}, {0x00, 0x06, 0xFF, 0xFF}},
        {"year 4096, month 13, day 32", {4096, 13, 32, 255, Q::After}, {0x00, 0x06, 0x83, 0xFF}},
        {"year 4095 and offset 255 fit", {4095, 1, 1, 255, Q::Before}, {0xFF, 0xF0, 0x84, 0xFF}},
    };
    for (const PackCase& c : cases) expectPacks(c);
}

TEST(PackDate, NormalisedDatesWithOddAlternateYears) {
    // 1759/0 stands for 1759/1760: the alternate year is filed as the offset 1.
    EXPECT_EQ(packDate(normaliseDate("1759/0").parts), (PackedDate{0x6D, 0xF0, 0x02, 0x01}));
    EXPECT_EQ(packDate(normaliseDate("12 May 1870").parts), (PackedDate{0x74, 0xE2, 0xB2, 0x00}));
    EXPECT_EQ(packDate(normaliseDate("infant").parts), (PackedDate{0x00, 0x06, 0x82, 0x00}));
}

}  // namespace
}  // namespace gleaner
