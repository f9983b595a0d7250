#pragma once
// The characters of a row of the screen model as one text, for tests and benchmarks.
#include <string>

#include "console/screen.hpp"

namespace gleaner {

inline std::string rowText(const Screen& screen, int row) {
    std::string text;
    text.reserve(kScreenColumns);
    for (int c = 1; c <= kScreenColumns; ++c) text.push_back(static_cast<char>(screen.readCell(row, c)));
    return text;
}

}  // namespace gleaner
