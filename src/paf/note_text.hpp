#pragma once
// The note text of a person prepared for filing: the five note contents joined, wrapped into
// lines of at most 77 characters and cut into four chunks. Both writers use it.
#include <array>
#include <string>

#include "model/person.hpp"

namespace gleaner {

// Chunks 1 and 3, when not empty, begin with two bytes of room for a continuation link.
using NoteChunks = std::array<std::string, 4>;

// Call only when note line 1's content is not empty. The person's note lines are left as
// they were (the caller may place the chunks into them if it wishes).
NoteChunks prepareNoteText(const Person& person);

}  // namespace gleaner
