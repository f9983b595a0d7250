#include "load/continuing_records.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace gleaner {
namespace {

// Records on both sides of the word and block edges: the answers are those of the plain list.
TEST(ContinuingRecords, AnswersAsTheListOfThemWould) {
    const std::vector<std::int64_t> added = {3, 63, 64, 511, 512, 513, 1030, 5000, 5001};
    ContinuingRecords continuing;
    for (const std::int64_t r : added) continuing.add(r);
    EXPECT_EQ(continuing.count(), static_cast<std::int64_t>(added.size()));
    for (std::int64_t r = -1; r < 6000; ++r) {
        const auto upTo = std::upper_bound(added.begin(), added.end(), r) - added.begin();
        ASSERT_EQ(continuing.countUpTo(r), upTo) << r;
        ASSERT_EQ(continuing.contains(r), std::binary_search(added.begin(), added.end(), r)) << r;
    }
}

}  // namespace
}  // namespace gleaner
