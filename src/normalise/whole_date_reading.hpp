#pragma once
// Reads a date as it stands in a record, accounting for every word and number of the text:
// the qualifier, an event word and weekday, the day with its ordinal ending, the month in
// any listed language or old spelling, the year and its alternate year, fillers and
// punctuation. A word or number left over means the text is not one date.
#include <optional>
#include <string>
#include <string_view>

#include "normalise/date_normaliser.hpp"
#include "model/date_parts.hpp"

namespace gleaner {

// The parts of the one real date the whole text states, or nothing. A text that was cut is
// never read: what it lost may have made it another date, or none.
std::optional<DateParts> readWholeDate(std::string_view text, DateReading how);

// A real date: a year of four digits (1000-2199), a month 1-12 or none, a day that fits its
// month (29 February in a year divisible by 4) or none, an alternate year that is the year
// after or none.
bool isRealDate(const DateParts& parts);

// The standard text of a date: qualifier, day, three-letter month, year and alternate year,
// joined by single blanks that stay also around empty parts (" 3 Sep 1880", "   1850").
std::string standardDateText(const DateParts& parts);

}  // namespace gleaner
