#pragma once
// The PAF output: settling the data-file set at start-up, and filing one person into it.
#include "app/app.hpp"

namespace gleaner {

// The path prompt and the existence test of INDIV2.DAT: LoadAndShow when a set is there,
// PafNotFound when not. The settled path is kept in app.paf.
Step pafSetUp(App& app);
// Create, Re-enter or Quit when no set was found.
Step pafNotFound(App& app);
// Writes the person on the form into the set, on the disk before it returns: ClearForm when
// filed, FilingFailed (with app.filingMessage set) when the set is damaged or full. A host
// file error leaves as a FileError at ErrorPlace::PafFiling.
Step filePafPerson(App& app);

}  // namespace gleaner
