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
// wrapping break) continues it on a new line, a line end mark right after text ends that
// text's line; the first line always opens a note. Text after an ended line with no mark
// before it continues the note on a new line. An empty piece gives an empty line; no mark is
// ever written; a text longer than kMaxNoteLineText goes on over further continuation lines.
std::vector<GedcomNoteLine> gedcomNoteLines(const NoteChunks& chunks);

}  // namespace gleaner
