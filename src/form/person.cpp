#include "form/person.hpp"

namespace gleaner {

DateParts* Person::datePartsFor(int field) {
    return const_cast<DateParts*>(static_cast<const Person*>(this)->datePartsFor(field));
}

const DateParts* Person::datePartsFor(int field) const {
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

}  // namespace gleaner
