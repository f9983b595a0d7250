#pragma once
// The month name table: four sets of twelve names, searched in this order by the date
// normaliser. Positions are 1-based, as the normaliser reports them.
#include <array>
#include <string_view>

namespace gleaner {

inline constexpr int kMonthNameCount = 48;

// Set 1 full names in capitals, set 2 full names with an initial capital, set 3 three-letter
// abbreviations in capitals, set 4 three-letter abbreviations with an initial capital.
extern const std::array<std::string_view, kMonthNameCount> kMonthNames;

// The entry at a 1-based table position (1-48).
std::string_view monthNameAt(int position);
// The month (1-12) that a table position (1-48) stands for.
int monthOfPosition(int position);
// The three-letter name with an initial capital (Jan to Dec) of month 1-12.
std::string_view shortMonthName(int month);

}  // namespace gleaner
