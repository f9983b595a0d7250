#pragma once
// The relation keys: the person on the form is declared the spouse, a child or a parent of a
// person filed earlier in the run, or the relation is dropped. Row 12 shows the relation
// while it stands (the text window's key line gives way to it).
#include <string>

#include "app/app.hpp"

namespace gleaner {

// A relation key in the text window: the relation to the last person filed.
Step relate(App& app, Key key);
// A relation key for the run's person (from 1), or, for a child, the run's family (from 1;
// the person is then 0). Returns to the text window with the relation shown or, when it
// cannot be made, the reason on row 12.
Step declareRelation(App& app, Key key, int person, int family);
// The person as the list and the key line name it: "#3 Josiah HARLAN".
std::string runPersonLabel(const RunPerson& person);
// The run's record of a person being filed under that number.
RunPerson runPersonOf(const Person& person, long long number);

}  // namespace gleaner
