#pragma once
// The list of the persons filed in this run: one person a row, then the families as couples
// with their children indented under them. A bar picks a row; a relation key declares the
// relation of the person on the form to the person (or, for a child, the couple) under it.
// Esc or Enter go back to the text window exactly as it was.
#include <string>
#include <vector>

#include "app/app.hpp"

namespace gleaner {

struct PersonListRow {
    std::string text;
    int person = 0;  // the run's person the row shows, from 1; 0 for a family row
    int family = 0;  // the run's family a couple row shows, from 1
};

// The rows of the list, in order.
std::vector<PersonListRow> personListRows(const RunFamilies& run);
// Rows 3 to 22 hold the list: 20 rows a page.
inline constexpr int kListRows = 20;

Step listPersons(App& app);

}  // namespace gleaner
