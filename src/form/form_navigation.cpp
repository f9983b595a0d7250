#include <array>

#include "form/capture_form.hpp"
#include "form/field_set.hpp"

namespace gleaner {

namespace {

// The first field of each form row; each note line is a row of its own.
constexpr std::array<int, 11> kRowStarts = {SurName, Giv3, DOB, POB3, DOD, POD3,
                                            NoteLine1, NoteLine2, NoteLine3, NoteLine4, NoteLine5};

}  // namespace

int fieldBelow(int field) {
    for (int start : kRowStarts)
        if (start > field) return start;
    return SurName;
}

int fieldAbove(int field) {
    int above = SurName;
    for (int start : kRowStarts)
        if (start < field) above = start;
    return above;
}

int nextNoteLine(const Person& person) {
    int line = NoteLine1;
    for (int k = 1; k <= 4; ++k)
        if (person.note(k).content.size() > kFullNoteLine) line = NoteLine1 + k;
    return line;
}

}  // namespace gleaner
