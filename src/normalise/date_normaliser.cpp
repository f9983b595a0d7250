#include "normalise/date_normaliser.hpp"

#include "normalise/date_rules.hpp"
#include "normalise/whole_date_reading.hpp"

namespace gleaner {

// What the rules turn into See Notes stays See Notes. Any date they show is shown only as
// the one date that the whole text states: where the rules misread a text (a year cut to its
// first digits, a month named in another language, a word left over) the reading of the
// whole text gives the date, and a text that states no one real date becomes See Notes.
NormalisedDate normaliseDate(std::string_view text, TextEnd end) {
    NormalisedDate byRules = applyDateRules(text);  // not const: returned by move
    if (byRules.text == kSeeNotesText) return byRules;
    const std::optional<DateParts> whole = readWholeDate(text, end);
    if (!whole) return seeNotesDate();
    return {standardDateText(*whole), *whole};
}

}  // namespace gleaner
