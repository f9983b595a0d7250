#pragma once
// US state and territory names, or pieces of them, become postal abbreviations.
#include <string>
#include <string_view>

namespace gleaner {

// The text to store for a state part of a place; any other text comes back unchanged.
std::string abbreviateState(std::string_view text);

}  // namespace gleaner
