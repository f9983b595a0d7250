#pragma once
// The start of every run: title screen, input file, output menu, load and show.
#include "app/app.hpp"

namespace gleaner {

Step titleScreen(App& app);
Step inputFilePrompt(App& app);
Step textNotFoundPrompt(App& app);
Step outputMenu(App& app);
Step loadAndShow(App& app);

}  // namespace gleaner
