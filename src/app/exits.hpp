#pragma once
// Every way the program ends.
#include "app/app.hpp"

namespace gleaner {

// Q at the text-not-found prompt: the screen is cleared.
Step shortExit(App& app);
// Q at the PAF not-found dialogue, or a stop before the text is loaded.
Step normalExit(App& app);
// Esc in the text window: the GEDCOM trailer first when writing GEDCOM, then the work file
// is deleted.
Step textWindowExit(App& app);
// The last resort: the error is shown, the work file stays.
Step errorExit(App& app);

}  // namespace gleaner
