#pragma once
// The two conversions between text and whole numbers used by dates and the writers.
#include <string>
#include <string_view>

namespace gleaner {

// The value of the longest leading decimal number of the text (optional sign, digits,
// fraction, E or D exponent); blanks, tabs and line feeds are ignored wherever they stand.
// 0 when the text does not begin with a number.
double numberOfText(std::string_view text);
// numberOfText rounded to the nearest whole number, a half to the even neighbour (1.5 and
// 2.5 both give 2).
long long wholeNumberOfText(std::string_view text);
// The decimal digits of the number: no sign, no blank, no leading zero.
std::string textOfNumber(long long number);

}  // namespace gleaner
