#include "paf/paf_header.hpp"

#include <gtest/gtest.h>

namespace gleaner {
namespace {

// A count is written over every byte it is read from: an old count placed further right by
// another program must not survive to join the new digits (INDIV2.DAT reads bytes 1-10,
// NAME2.DAT and NOTES2.DAT bytes 2-11).
TEST(PafHeader, ANewCountReplacesEveryByteItIsReadFrom) {
    const std::string rest = "0         " + std::string(7, '\0');
    struct Case {
        std::string oldField;  // bytes 1-11
        std::size_t first, last;
        std::int64_t count;
        std::string newField;
    };
    const Case cases[] = {
        {" 5         ", 1, 10, 6, " 6         "},
        {"        15 ", 1, 10, 16, " 16        "},
        {" 99999     ", 1, 10, 100000, " 100000    "},
        {"          2", 2, 11, 3, " 3         "},  // right-aligned in bytes 2-11
        {" 41        ", 2, 11, 42, " 42        "},
    };
    for (const Case& c : cases) {
        const std::string record = withCount(c.oldField + rest, c.count, c.last);
        EXPECT_EQ(record.substr(0, 11), c.newField) << c.oldField;
        EXPECT_EQ(record.substr(11), rest) << c.oldField;
        EXPECT_EQ(headerCount(record, c.first, c.last), c.count) << c.oldField;
    }
}

TEST(PafHeader, ANulInACountFieldReadsAsABlank) {
    using namespace std::string_literals;
    EXPECT_EQ(headerCount(" 1\0\0\0\0\0\0\0\0"s, 1, 10), 1);
    EXPECT_EQ(headerCount("\0 12\0\0\0\0\0\0\0"s, 2, 11), 12);
    EXPECT_EQ(headerCount("\0\0\0\0\0\0\0\0\0\0"s, 1, 10), std::nullopt);
    EXPECT_EQ(headerCount(" 1x\0"s, 1, 4), std::nullopt);
}

}  // namespace
}  // namespace gleaner
