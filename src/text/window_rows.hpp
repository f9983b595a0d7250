#pragma once
// The working screen's rows: the form above, the key line on row 12, and the text window of
// twelve records on rows 13-24 with row 25 below them.
#include "console/screen.hpp"

namespace gleaner {

// The form's scroll window, rows 1-13.
inline constexpr int kFormFirstRow = 1;
inline constexpr int kFormLastRow = 13;
// The key line, where prompts and notices are said.
inline constexpr int kKeyLineRow = 12;
// The text window: records on rows 13-24; its scroll window reaches the bottom row.
inline constexpr int kTextFirstRow = 13;
inline constexpr int kTextLastRow = 24;
inline constexpr int kTextWindowBottom = kScreenRows;
inline constexpr int kPageLength = kTextLastRow - kTextFirstRow + 1;

}  // namespace gleaner
