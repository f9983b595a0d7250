#pragma once
// US state and territory names, their old written forms (`Penna.`, `N. Dak.`) and pieces of
// their names become postal abbreviations.
#include <optional>
#include <string>
#include <string_view>

namespace gleaner {

// The text to store for a state part of a place; any other text comes back unchanged.
std::string abbreviateState(std::string_view text);
// The postal code of a text that is a state: its code, name or old written form, in any case;
// nothing for any other text (a piece of a name included).
std::optional<std::string> stateCode(std::string_view text);

}  // namespace gleaner
