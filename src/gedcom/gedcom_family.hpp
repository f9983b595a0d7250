#pragma once
// The FAM record of a family of the run, and the link lines between families and persons.
#include <string>

#include "model/run_families.hpp"

namespace gleaner {

// "1 FAMS @F2@", "1 CHIL @I7@" and the like, ended by CR LF.
void appendGedcomLink(std::string& out, const Link& link);
// "0 @Fn@ FAM", its couple and children as the run holds them, and the marriage with its
// date, place and citation of the source (0: none).
std::string buildGedcomFamily(const RunFamilies& run, const RunFamily& family, long long source);

}  // namespace gleaner
