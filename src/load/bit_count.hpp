#pragma once
// The set bits of a word, counted without the popcnt instruction, which the baseline x86-64
// the program is built for lacks (std::popcount would call a library function there).
#include <cstddef>
#include <cstdint>

namespace gleaner {

inline std::size_t bitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<std::size_t>((x * 0x0101010101010101ULL) >> 56);
}

}  // namespace gleaner
