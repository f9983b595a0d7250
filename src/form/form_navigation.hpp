#pragma once
// Where the form cursor goes: the field each navigation key and quick key leads to.
#include <cstddef>
#include <optional>

#include "console/keys.hpp"
#include "model/person.hpp"

namespace gleaner {

// The field the form cursor goes to for Down and Up from field `field`.
Field fieldBelow(Field field);
Field fieldAbove(Field field);
// The field Right and Left go to: the next or the previous one, and field 1 past either end.
Field fieldRight(Field field);
Field fieldLeft(Field field);
// N: the note line after the full ones where a piece of that length fits whole, or else the
// first empty one.
Field nextNoteLine(const Person& person, std::size_t pieceLength);
// The field a quick field key goes to from `field`; none when the key is none. A letter goes to
// its field (G Giv1, I Title, X SEX, B DOB, C DCHR, D DOD, U DBUR); a digit k goes to part k
// of the current field's group: the given names, the birth place, the death place, the notes.
std::optional<Field> quickField(Field field, Key key);
// The field a key stores a marked block into (S SurName, G Giv1, I Title, X SEX, B DOB, C
// DCHR, D DOD, U DBUR); `part`, a digit pressed first (0 for none), picks the part of G, B
// and D (2 G is Giv2, 3 B is POB3); a marked place goes with B or D to the birth or death
// place. N is the caller's: it depends on the notes.
std::optional<Field> markedBlockField(Key key, int part, bool placeBlock);

}  // namespace gleaner
