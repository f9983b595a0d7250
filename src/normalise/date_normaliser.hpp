#pragma once
// Rewrites a date as typed or captured into the one standard shape
// "qualifier day month year[/alternate]" and works out its numeric parts.
#include <string>
#include <string_view>

#include "model/date_parts.hpp"

namespace gleaner {

inline constexpr std::string_view kSeeNotesText = "See Notes";

struct NormalisedDate {
    std::string text;
    DateParts parts;
};

// Whole: the text as it stands. Cut: the text was cut at the length a field takes, so its
// last characters may be missing.
enum class TextEnd { Whole, Cut };

// How a date of numbers alone is written when its first two numbers could each be the
// month: 01/12/1850 is 12 January month first, 1 December day first.
enum class NumberOrder { MonthFirst, DayFirst };

struct DateReading {
    NumberOrder order = NumberOrder::MonthFirst;
    TextEnd end = TextEnd::Whole;
};

// Never fails. A date is shown only when it is a real date that accounts for the whole text;
// any other text, and any text that was cut, becomes "See Notes" with month 13.
NormalisedDate normaliseDate(std::string_view text, DateReading how = {});

}  // namespace gleaner
