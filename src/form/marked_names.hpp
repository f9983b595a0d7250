#pragma once
// A marked personal name or place phrase taken apart into the fields of the form.
#include <array>
#include <string>
#include <string_view>

namespace gleaner {

struct NameParts {
    std::string surname;
    std::array<std::string, 3> given;  // Giv1 to Giv3; names past the third go into Giv3
    std::string title;                 // Mr., Rev., Jr. and the like
    std::string marriedName;           // the surname after a maiden name in brackets
};

// The surname is the last name, or the first when a comma follows it (`HARLAN, JOSIAH`), with
// the small words before it (`van Beethoven`); a name in brackets is the maiden name and
// becomes the surname, the surname written after it the married name. A name of one word is
// the surname when `aloneIsSurname`, else the first given name.
NameParts splitName(std::string_view text, bool aloneIsSurname);

// The parts of a place in the form's order (town, county, state, country), split at the
// commas: a US state goes to part 3 as its postal code, a country to part 4, a county (or a
// parish) to part 2; the first other part is the town, later ones go to the free parts before
// the next part placed. Parts beyond four are joined to the town.
std::array<std::string, 4> splitPlace(std::string_view text);

}  // namespace gleaner
