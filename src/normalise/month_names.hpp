#pragma once
// The month names of the standard date shape.
#include <string_view>

namespace gleaner {

// The three-letter name with an initial capital (Jan to Dec) of month 1-12.
std::string_view shortMonthName(int month);

}  // namespace gleaner
