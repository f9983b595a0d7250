#pragma once
// The GEDCOM output: setting up the file at start-up, and filing one person into it.
#include "app/app.hpp"

namespace gleaner {

// Directory and file prompts, the overwrite or append choice and the header; sets
// app.gedcomOutput and goes on to LoadAndShow.
Step gedcomSetUp(App& app);
// Appends the person's INDI record: ClearForm when filed, FilingFailed (with
// app.filingMessage set) when the file could not take it.
Step fileGedcomPerson(App& app);

}  // namespace gleaner
