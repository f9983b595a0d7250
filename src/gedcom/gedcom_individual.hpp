#pragma once
// The INDI record of one person, built whole before it is written.
#include <string>
#include <string_view>
#include <vector>

#include "model/person.hpp"

namespace gleaner {

// Given names each behind a blank (none before the first), then the surname in capitals
// between slashes: "John Henry /SMITH/".
std::string gedcomNameText(const Person& person);
// The four parts of a place joined by ", "; an empty first part is one blank and the fourth
// part is left out when empty: " , , MA", "Boston, , , USA".
std::string gedcomPlaceText(std::string_view part1, std::string_view part2, std::string_view part3,
                            std::string_view part4);
// What the record says beyond the person's fields: the families it belongs to and the source
// its marked values cite.
struct IndividualLinks {
    std::vector<long long> spouseFamilies;  // FAMS, in order
    long long childFamily = 0;              // FAMC; 0 for none
    long long source = 0;                   // the text's SOUR record; 0 for no citations
};
// The record's lines, each ended by CR LF, for the person filed under that number.
std::string buildGedcomIndividual(const Person& person, long long number,
                                  const IndividualLinks& links = {});

}  // namespace gleaner
