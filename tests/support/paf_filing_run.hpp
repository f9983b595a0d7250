#pragma once
// Planning and filing with a name tree read and the links checked afresh for each call, as a
// first filing of a run has it.
#include "paf/paf_filing.hpp"

namespace gleaner {

inline FilingPlan planFiling(const PafFiles& files, const Person& person) {
    NameTreeCache names;
    return planFiling(files, person, names);
}

inline FilingResult filePerson(const PafFiles& files, const Person& person) {
    NameTreeCache names;
    CheckedLinks links;
    return filePerson(files, person, names, links);
}

}  // namespace gleaner
