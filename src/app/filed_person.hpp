#pragma once
// A person filed in this run, as a take-back needs it: the form as it was when F was pressed,
// and what puts the output back as it was before the filing.
#include <variant>

#include "form/form_state.hpp"
#include "gedcom/gedcom_file.hpp"
#include "paf/paf_filing.hpp"

namespace gleaner {

struct FiledPerson {
    FormState form;
    std::variant<FilingUndo, GedcomFilingUndo> undo;
    long long gedcomNumber = 0;  // the INDI number the filing gave the person (GEDCOM)
};

}  // namespace gleaner
