#pragma once
// A person as the writers receive it, built from a list of field values (with the date parts
// of a date field) and the note content of note lines 1, 2, ...
#include <initializer_list>
#include <string>
#include <vector>

#include "model/person.hpp"

namespace gleaner::testing {

struct Entry {
    Field field;
    std::string text;
    DateParts parts{};
};

inline Person personWith(std::initializer_list<Entry> entries,
                         std::vector<std::string> notes = {}) {
    Person person;
    for (const Entry& e : entries) {
        person.value(e.field) = e.text;
        if (DateParts* parts = person.datePartsFor(e.field)) *parts = e.parts;
    }
    for (std::size_t k = 0; k < notes.size(); ++k)
        person.note(static_cast<int>(k) + 1).content = notes[k];
    return person;
}

}  // namespace gleaner::testing
