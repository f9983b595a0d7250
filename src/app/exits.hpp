#pragma once
// Every way the program ends.
#include <string>

#include "app/app.hpp"

namespace gleaner {

// Esc in the text window: leaves at once with an empty form; otherwise row 12 asks whether
// to file the person first, leave anyway, or go back to the text.
Step leaveProgram(App& app);
// Q at the text-not-found prompt: the screen is cleared.
Step shortExit(App& app);
// Q at the PAF not-found dialogue, or a stop before the text is loaded.
Step normalExit(App& app);
// Esc in the text window: the GEDCOM trailer first when writing GEDCOM, then the work file
// is deleted.
Step textWindowExit(App& app);
// The last resort: the error is shown, the work file stays.
Step errorExit(App& app);
// What the program says on standard error about the error that ended it.
std::string fatalReport(const FileError& error);

}  // namespace gleaner
