#pragma once
// The GEDCOM output: setting up the file at start-up, and filing one person into it.
#include "app/app.hpp"

namespace gleaner {

// Directory and file prompts, the overwrite or append choice and the header; sets
// app.gedcomOutput and goes on to LoadAndShow.
Step gedcomSetUp(App& app);
// Writes what the set-up left to write once the text is loaded (the header, or the append
// preparation), and says on row 12 which set appended records are written in unless UTF-8.
void completeGedcomSetUp(App& app);
// The text could not be loaded, or the set-up failed: what it left to write is not written
// (the set-up itself never makes a file before its header is complete).
void abandonGedcomSetUp(App& app);
// Appends the person's INDI record: ClearForm when filed. A file that cannot take it
// raises a FileError at ErrorPlace::GedcomWrite naming the file as typed; the person stays
// on the form and nextIndividualNumber is unchanged.
Step fileGedcomPerson(App& app);
// The GEDCOM file, named as the user typed it, so that messages on row 12 fit and say which.
NamedPath gedcomFile(const App& app);

}  // namespace gleaner
