#pragma once
// F in the text window: the missing sex is asked for, then the chosen writer files the person.
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace gleaner {

Step fileIndividual(App& app);
// The row-12 text for a failed filing: at most 79 characters, ending with the reason.
std::string filingFailureText(std::string_view message);
// Shows why filing failed on row 12 until a key arrives; the person stays on the form.
Step filingFailed(App& app);

}  // namespace gleaner
