#include <array>
#include <utility>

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

int quickField(int field, Key key) {
    constexpr std::pair<char, int> kLetters[] = {{'G', Giv1}, {'I', Title}, {'X', SEX}, {'B', DOB},
                                                 {'C', DCHR}, {'D', DOD},   {'U', DBUR}};
    for (const auto& [letter, target] : kLetters)
        if (key.isLetter(letter)) return target;
    if (key.ch < '1' || key.ch > '9') return 0;
    const int part = key.ch - '0';
    // Each group: its first part, how many parts, and the fields that belong to it.
    struct Group {
        int firstPart, parts, from, to;
    };
    constexpr Group kGroups[] = {{Giv1, 3, Giv1, Giv3},
                                 {POB1, 4, DOB, POB4},
                                 {POD1, 4, DOD, POD4},
                                 {NoteLine1, kNoteLines, NoteLine1, NoteLine5}};
    for (const Group& group : kGroups) {
        const bool inGroup = field >= group.from && field <= group.to;
        if (inGroup && part <= group.parts) return group.firstPart + part - 1;
    }
    return 0;
}

}  // namespace gleaner
