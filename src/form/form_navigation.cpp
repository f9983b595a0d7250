#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "form/form_navigation.hpp"
#include "form/field_set.hpp"
#include "charset/unicode_text.hpp"

namespace gleaner {

namespace {

// The first field of each form row; each note line is a row of its own.
constexpr std::array<Field, 11> kRowStarts = {
    SurName, Giv3, DOB, POB3, DOD, POD3, NoteLine1, NoteLine2, NoteLine3, NoteLine4, NoteLine5};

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

Field fieldLeft(Field field) { return field == SurName ? SurName : static_cast<Field>(field - 1); }

Field nextNoteLine(const Person& person, std::size_t pieceLength) {
    // From the last line in use (the one after it when it is full), so that the notes stay in
    // the order stored: the first line that holds the whole piece with the two characters that
    // join it; else the first empty line.
    int from = 1;
    for (int k = 1; k <= kNoteLines; ++k) {
        const std::size_t used = cellsOf(person.note(k).content);
        if (used > 0) from = k;
        if (used > kFullNoteLine && k < kNoteLines) from = k + 1;
    }
    const std::size_t piece = std::min(pieceLength, kNoteLineCapacity);
    for (int k = from; k <= kNoteLines; ++k)
        if (cellsOf(person.note(k).content) + piece + 2 <= kNoteLineCapacity)
            return noteLineField(k);
    for (int k = 1; k <= kNoteLines; ++k)
        if (person.note(k).content.empty()) return noteLineField(k);
    return noteLineField(from);
}

std::optional<Field> markedBlockField(Key key, int part, bool placeBlock) {
    constexpr std::pair<char, Field> kLetters[] = {
        {'S', SurName}, {'I', Title}, {'X', SEX}, {'C', DCHR}, {'U', DBUR}};
    for (const auto& [letter, target] : kLetters)
        if (key.isLetter(letter)) return target;
    // Each key with parts: the field without a part, the first part and how many there are.
    struct Parts {
        char letter;
        Field alone, first;
        int count;
    };
    const Parts kParts[] = {{'G', Giv1, Giv1, 3},
                            {'B', placeBlock ? POB1 : DOB, POB1, 4},
                            {'D', placeBlock ? POD1 : DOD, POD1, 4}};
    for (const Parts& p : kParts) {
        if (!key.isLetter(p.letter)) continue;
        if (part >= 1 && part <= p.count) return fieldOffset(p.first, part - 1);
        return p.alone;
    }
    return std::nullopt;
}

std::optional<Field> quickField(Field field, Key key) {
    constexpr std::pair<char, Field> kLetters[] = {
        {'G', Giv1}, {'I', Title}, {'X', SEX}, {'B', DOB}, {'C', DCHR}, {'D', DOD}, {'U', DBUR}};
    for (const auto& [letter, target] : kLetters)
        if (key.isLetter(letter)) return target;
    if (key.ch < '1' || key.ch > '9') return std::nullopt;
    const int part = static_cast<int>(key.ch - '0');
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
