#include "app/filing.hpp"

#include <gtest/gtest.h>

namespace gleaner {
namespace {

TEST(FilingFailureText, FitsRowTwelveAndKeepsTheReason) {
    EXPECT_EQ(keyLineMessage("Not filed: ", "OUT.GED: No space left on device"),
              "Not filed: OUT.GED: No space left on device");
    const std::string longName = "C:\\" + std::string(90, 'D') + "\\NAME2.DAT: Permission denied";
    const std::string text = keyLineMessage("Not filed: ", longName);
    EXPECT_EQ(text.size(), 79u);
    EXPECT_EQ(text.substr(0, 14), "Not filed: ...");
    EXPECT_EQ(text.substr(text.size() - 29), "\\NAME2.DAT: Permission denied");
}

}  // namespace
}  // namespace gleaner
