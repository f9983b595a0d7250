#include "paf/paf_header.hpp"

#include <gtest/gtest.h>

namespace gleaner {
namespace {

// A count is written over the whole field: an old count placed further right by another
// program must not survive to join the new digits.
TEST(PafHeader, ANewCountReplacesTheWholeField) {
    const std::string rest = " 0         " + std::string(7, '\0');
    struct Case {
        std::string oldField;
        std::int64_t count;
    };
    const Case cases[] = {{" 5        ", 6}, {"        15", 16}, {" 99999    ", 100000}};
    for (const Case& c : cases) {
        const std::string record = withCount(c.oldField + rest, c.count);
        EXPECT_EQ(record.size(), c.oldField.size() + rest.size());
        EXPECT_EQ(record.substr(10), rest);
        EXPECT_EQ(headerCount(record, 1, 10), c.count) << c.oldField;
        EXPECT_EQ(headerCount(record, 2, 11), c.count) << c.oldField;
    }
}

}  // namespace
}  // namespace gleaner
