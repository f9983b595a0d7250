#pragma once
// F in the text window: the missing sex is asked for, then the chosen writer files the person.
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace gleaner {

Step fileIndividual(App& app);
// A row-12 text: the lead and the message, at most 79 characters, ending with the reason.
std::string keyLineMessage(std::string_view lead, std::string_view message);
// Shows why filing failed on row 12 until a key arrives. The person stays on the form, or,
// when app.filedAnyway says the person was filed, the form is cleared after the key.
Step filingFailed(App& app);

}  // namespace gleaner
