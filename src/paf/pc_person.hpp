#pragma once
// The person as the PAF files hold it: every value and note line in the PC set. A character
// without a PC form becomes its near PC character or `?`, and is counted.
#include <cstddef>

#include "model/person.hpp"

namespace gleaner {

struct PcPerson {
    Person person;
    std::size_t replaced = 0;  // characters that got another form
};

PcPerson pcPersonOf(const Person& person);

}  // namespace gleaner
