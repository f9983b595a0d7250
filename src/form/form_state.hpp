#pragma once
// What the capture form keeps besides the person: the relation declared for it, the field
// under the form cursor and the entry positions drawForm recorded.
#include <array>
#include <string>

#include "model/person.hpp"
#include "model/relation.hpp"
#include "normalise/date_normaliser.hpp"

namespace gleaner {

struct ScreenPosition {
    int row = 1;
    int column = 1;
};

struct FormState {
    Person person;
    Relation relation;  // to a person filed earlier in the run; filed with the person
    Field currentField = SurName;
    std::array<ScreenPosition, kFieldCount> entry{};    // entry position of fields 1-23
    NumberOrder numberOrder = NumberOrder::MonthFirst;  // how dates of numbers alone are read
    bool typedTextCut = false;  // the value typed last lost a key at the field's limit

    ScreenPosition& entryOf(Field field) { return entry.at(static_cast<std::size_t>(field - 1)); }
};

}  // namespace gleaner
