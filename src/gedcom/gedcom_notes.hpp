#pragma once
// The note lines of an individual record, read from the prepared note chunks.
#include <cstddef>
#include <string>
#include <vector>

#include "paf/note_text.hpp"

namespace gleaner {

struct GedcomNoteLine {
    bool opensNote = false;  // "1 NOTE " when true, "2 CONT " otherwise
    std::string text;
    bool operator==(const GedcomNoteLine&) const = default;
};

// Longest text of one note line, so that a line with its tag stays within 255 characters.
inline constexpr std::size_t kMaxNoteLineText = 248;

// The lines of the note text. A note start mark opens a new note, a line end mark (or a
// wrapping break) continues it on a new line; the first line always opens a note. Marks that
// follow each other make one separator, so no line is empty and no mark is ever written; a
// text longer than kMaxNoteLineText goes on over further continuation lines.
std::vector<GedcomNoteLine> gedcomNoteLines(const NoteChunks& chunks);

}  // namespace gleaner
