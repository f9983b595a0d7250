#pragma once
// The start of every run: title screen, input file, output menu, load and show.
#include "app/app.hpp"

namespace gleaner {

Step titleScreen(App& app);
Step inputFilePrompt(App& app);
Step textNotFoundPrompt(App& app);
Step outputMenu(App& app);
Step loadAndShow(App& app);
// The row 12 notice for characters of the text that have no PC form.
std::string replacedCharactersNotice(std::uint64_t count);

}  // namespace gleaner
