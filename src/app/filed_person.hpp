#pragma once
// A person filed in this run, as a take-back needs it: the form as it was when F was pressed,
// what puts the output back as it was before the filing, and the run's families before it.
#include <variant>

#include "form/form_state.hpp"
#include "gedcom/gedcom_file.hpp"
#include "model/run_families.hpp"
#include "paf/paf_filing.hpp"

namespace gleaner {

struct FiledPerson {
    FormState form;
    std::variant<FilingUndo, GedcomFilingUndo> undo;
    long long gedcomNumber = 0;  // the INDI number the filing gave the person (GEDCOM)
    // The run's persons and families before the filing, and the GEDCOM numbers it moved on.
    RunFamilies run{};
    long long gedcomFamilyNumber = 1;
    bool sourceInFile = false;
};

}  // namespace gleaner
