#include "charset/letter_case.hpp"

#include <gtest/gtest.h>

#include <map>

namespace gleaner {
namespace {

// Every byte: a to z and the eight PC letters with a PC capital change, nothing else does.
TEST(PcUpper, ChangesOnlyTheLettersThatHaveACapital) {
    const std::map<int, int> pcLetters = {{0x84, 0x8E}, {0x86, 0x8F}, {0x91, 0x92}, {0x87, 0x80},
                                          {0x82, 0x90}, {0xA4, 0xA5}, {0x94, 0x99}, {0x81, 0x9A}};
    for (int byte = 0; byte < 256; ++byte) {
        int expected = byte;
        if (byte >= 'a' && byte <= 'z') expected = byte - 'a' + 'A';
        if (const auto letter = pcLetters.find(byte); letter != pcLetters.end())
            expected = letter->second;
        EXPECT_EQ(static_cast<unsigned char>(pcUpper(static_cast<char>(byte))), expected) << byte;
    }
    EXPECT_EQ(pcUpperCase("m\x81ller, ren\x82"
                          "e"),
              "M\x9aLLER, REN\x90"
              "E");
}

}  // namespace
}  // namespace gleaner
