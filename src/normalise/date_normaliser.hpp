#pragma once
// Rewrites a date as typed or captured into the one standard shape
// "qualifier day month year[/alternate]" and works out its numeric parts.
#include <string>
#include <string_view>

#include "normalise/date_parts.hpp"

namespace gleaner {

struct NormalisedDate {
    std::string text;
    DateParts parts;
};

// Never fails: a text that is not read as a date becomes "See Notes" with month 13.
NormalisedDate normaliseDate(std::string_view text);

}  // namespace gleaner
