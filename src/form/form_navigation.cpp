#include <array>
#include <optional>
#include <utility>

#include "form/form_navigation.hpp"
#include "form/field_set.hpp"
#include "charset/unicode_text.hpp"

namespace gleaner {

namespace {

// The first field of each form row; each note line is a row of its own.
constexpr std::array<Field, 11> kRowStarts = {SurName, Giv3, DOB, POB3, DOD, POD3,
                                            NoteLine1, NoteLine2, NoteLine3, NoteLine4, NoteLine5};

}  // namespace

Field fieldBelow(Field field) {
    for (Field start : kRowStarts)
        if (start > field) return start;
    return SurName;
}

Field fieldAbove(Field field) {
    Field above = SurName;
    for (Field start : kRowStarts)
        if (start < field) above = start;
    return above;
}

Field fieldRight(Field field) {
    return field == NoteLine5 ? SurName : static_cast<Field>(field + 1);
}

Field fieldLeft(Field field) {
    return field == SurName ? SurName : static_cast<Field>(field - 1);
}

Field nextNoteLine(const Person& person) {
    Field line = NoteLine1;
    for (int k = 1; k <= 4; ++k)
        if (cellsOf(person.note(k).content) > kFullNoteLine) line = noteLineField(k + 1);
    return line;
}

std::optional<Field> quickField(Field field, Key key) {
    constexpr std::pair<char, Field> kLetters[] = {{'G', Giv1}, {'I', Title}, {'X', SEX}, {'B', DOB},
                                                 {'C', DCHR}, {'D', DOD},   {'U', DBUR}};
    for (const auto& [letter, target] : kLetters)
        if (key.isLetter(letter)) return target;
    if (key.ch < '1' || key.ch > '9') return std::nullopt;
    const int part = static_cast<int>(key.ch - U'0');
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
        if (inGroup && part <= group.parts) return static_cast<Field>(group.firstPart + part - 1);
    }
    return std::nullopt;
}

}  // namespace gleaner
