#include "model/person.hpp"

#include <algorithm>

namespace gleaner {

DateParts* Person::datePartsFor(Field field) {
    return const_cast<DateParts*>(static_cast<const Person*>(this)->datePartsFor(field));
}

const DateParts* Person::datePartsFor(Field field) const {
    switch (field) {
    case DOB: return &birthDate;
    case DCHR: return &christeningDate;
    case DOD: return &deathDate;
    case DBUR: return &burialDate;
    default: return nullptr;
    }
}

void Person::clear() {
    for (auto& v : values) v.clear();
    for (auto& n : notes) n = NoteLine{};
}

bool Person::empty() const {
    return std::ranges::all_of(values, [](const std::string& v) { return v.empty(); }) &&
           std::ranges::all_of(notes, [](const NoteLine& n) { return n.content.empty(); });
}

}  // namespace gleaner
