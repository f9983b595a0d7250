#pragma once
// The fixed rules that rewrite a date into "qualifier day month year[/alternate]": the
// qualifier words, the month name table, month/day/year numbers and double-dated years.
// They never fail; on odd text their result may not be a date at all, which the normaliser
// checks before it shows one.
#include <string_view>

#include "normalise/date_normaliser.hpp"

namespace gleaner {

inline constexpr std::string_view kSeeNotesText = "See Notes";

NormalisedDate applyDateRules(std::string_view text);
// The result for a text that is not read as a date: "See Notes" with month 13.
NormalisedDate seeNotesDate();

}  // namespace gleaner
