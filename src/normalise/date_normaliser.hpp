#pragma once
// Rewrites a date as typed or captured into the one standard shape
// "qualifier day month year[/alternate]" and works out its numeric parts.
#include <string>
#include <string_view>

#include "model/date_parts.hpp"

namespace gleaner {

struct NormalisedDate {
    std::string text;
    DateParts parts;
};

// Whole: the text as it stands. Cut: the text was cut at the length a field takes, so its
// last characters may be missing.
enum class TextEnd { Whole, Cut };

// Never fails. A date is shown only when it is a real date that accounts for the whole text;
// any other text becomes "See Notes" with month 13.
NormalisedDate normaliseDate(std::string_view text, TextEnd end = TextEnd::Whole);

}  // namespace gleaner
