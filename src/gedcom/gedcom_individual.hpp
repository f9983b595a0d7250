#pragma once
// The INDI record of one person, built whole before it is written.
#include <string>
#include <string_view>

#include "model/person.hpp"

namespace gleaner {

// Given names each behind a blank (none before the first), then the surname in capitals
// between slashes: "John Henry /SMITH/".
std::string gedcomNameText(const Person& person);
// The four parts of a place joined by ", "; an empty first part is one blank and the fourth
// part is left out when empty: " , , MA", "Boston, , , USA".
std::string gedcomPlaceText(std::string_view part1, std::string_view part2,
                            std::string_view part3, std::string_view part4);
// The record's lines, each ended by CR LF, for the person filed under that number.
std::string buildGedcomIndividual(const Person& person, long long number);

}  // namespace gleaner
