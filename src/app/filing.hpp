#pragma once
// F in the text window: the missing sex is asked for, then the chosen writer files the person.
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace gleaner {

Step fileIndividual(App& app);
// A row-12 text of at most 79 characters: the lead, the file's name and the words said of it.
// Where the row is too short the name's folder is shortened first, then the words lose their
// end: the file's own name stays whole.
std::string keyLineMessage(std::string_view lead, std::string_view file, std::string_view words);
// Shows why filing failed on row 12 until a key arrives. The person stays on the form, or,
// when app.filedAnyway says the person was filed, the form is cleared after the key.
Step filingFailed(App& app);

}  // namespace gleaner
