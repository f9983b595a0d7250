#include "normalise/date_normaliser.hpp"

#include "normalise/whole_date_reading.hpp"

namespace gleaner {

namespace {

NormalisedDate seeNotesDate() {
    NormalisedDate result;
    result.text = std::string(kSeeNotesText);
    result.parts.month = kSeeNotesMonth;
    return result;
}

}  // namespace

// A date is shown only as the one date that the whole text states; a text that states no one
// real date becomes See Notes.
NormalisedDate normaliseDate(std::string_view text, DateReading how) {
    const std::optional<DateParts> whole = readWholeDate(text, how);
    if (!whole) return seeNotesDate();
    return {standardDateText(*whole), *whole};
}

}  // namespace gleaner
