#pragma once
// How far the marks that know what they mark reach: from the start of a stretch of text (the
// word under the cursor and what follows it, lines joined as a block joins them), the date,
// the personal name or the place phrase that starts there.
#include <cstddef>
#include <optional>
#include <string_view>

namespace gleaner {

// The first and the last character of a mark in the stretch (indexes).
struct MarkReach {
    std::size_t first = 0;
    std::size_t last = 0;
};

// The longest text that the date reader reads as one date (`March 12, 1831`, `the 15th of
// March 1755`).
std::optional<MarkReach> dateMarkReach(std::u32string_view text);
// A personal name: titles, given names and initials, a surname, a maiden name in brackets;
// the surname first when a comma follows it (`HARLAN, JOSIAH`).
std::optional<MarkReach> nameMarkReach(std::u32string_view text);
// A place phrase of capitalised words in parts between commas (`Boston, Suffolk Co., Mass.,
// U.S.A.`).
std::optional<MarkReach> placeMarkReach(std::u32string_view text);

}  // namespace gleaner
