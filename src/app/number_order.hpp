#pragma once
// The order in which dates of numbers alone are read: --dates names it; without the option
// the locale's date format (LC_TIME) decides, day first where its day stands before its month,
// else month first.
#include <optional>
#include <string>
#include <string_view>

#include "normalise/date_normaliser.hpp"

namespace gleaner {

// "mdy" or "dmy", as --dates takes them; nothing for any other name.
std::optional<NumberOrder> numberOrderNamed(std::string_view name);
// The order a date format of the C library writes (%d/%m/%Y is day first).
NumberOrder numberOrderOfFormat(std::string_view dateFormat);
// The date format of the environment's LC_TIME; empty when its locale cannot be had.
std::string localeDateFormat();
// The order in use: the option's when one was given, else the locale's.
NumberOrder chooseNumberOrder(const std::optional<NumberOrder>& named);
// The help screen's line saying which order is in use and how to choose the other.
std::string numberOrderHelpLine(NumberOrder order);

}  // namespace gleaner
