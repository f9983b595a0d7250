#pragma once
// F in the text window: the missing sex is asked for, then the chosen writer files the person.
#include "app/app.hpp"

namespace gleaner {

Step fileIndividual(App& app);
// Shows why filing failed on row 12 until a key arrives; the person stays on the form.
Step filingFailed(App& app);

}  // namespace gleaner
