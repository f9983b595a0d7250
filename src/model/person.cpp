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
    case SurName:
    case Giv1:
    case Giv2:
    case Giv3:
    case Title:
    case SEX:
    case POB1:
    case POB2:
    case POB3:
    case POB4:
    case POD1:
    case POD2:
    case POD3:
    case POD4:
    case NoteLine1:
    case NoteLine2:
    case NoteLine3:
    case NoteLine4:
    case NoteLine5: break;
    }
    return nullptr;
}

void Person::clear() {
    for (auto& v : values) v.clear();
    for (auto& n : notes) n = NoteLine{};
    for (auto& m : markedFrom) m = MarkedFrom{};
}

bool Person::anyMarked() const {
    return std::ranges::any_of(markedFrom, [](const MarkedFrom& m) { return m.marked(); });
}

bool Person::empty() const {
    return std::ranges::all_of(values, [](const std::string& v) { return v.empty(); }) &&
           std::ranges::all_of(notes, [](const NoteLine& n) { return n.content.empty(); });
}

}  // namespace gleaner
