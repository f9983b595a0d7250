#pragma once
// The characters of a row of the screen model as one UTF-8 text, for tests and benchmarks
// (the right half of a wide character is left out: the character stands for both its cells).
#include <string>

#include "charset/utf8.hpp"
#include "console/screen.hpp"

namespace gleaner {

inline std::string rowText(const Screen& screen, int row) {
    std::string text;
    text.reserve(kScreenColumns);
    for (int c = 1; c <= kScreenColumns; ++c)
        if (!screen.cell(row, c).rightHalf) appendUtf8(text, screen.readCell(row, c));
    return text;
}

}  // namespace gleaner
