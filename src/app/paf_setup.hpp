#pragma once
// The PAF output: settling the data-file set at start-up, and filing one person into it.
#include "app/app.hpp"

namespace gleaner {

// The path prompt and the existence test of INDIV2.DAT: LoadAndShow when a set is there,
// PafNotFound when not.
Step pafSetUp(App& app);
// Create, Re-enter or Quit when no set was found.
Step pafNotFound(App& app);
// Writes the person on the form into the set: ClearForm when filed, FilingFailed (with
// app.filingMessage set) when the set could not take it.
Step filePafPerson(App& app);

}  // namespace gleaner
