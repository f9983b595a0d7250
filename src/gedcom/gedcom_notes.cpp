#include "gedcom/gedcom_notes.hpp"

#include <algorithm>

namespace gleaner {

namespace {

bool isMark(char c) { return c == kLineEndMark || c == kNoteStartMark; }

// The chunks joined back into one text: chunk 3 loses the room of its continuation link.
std::string joinedText(const NoteChunks& chunks) {
    std::string text = chunks[0] + chunks[1];
    text.append(chunks[2], std::min<std::size_t>(2, chunks[2].size()));
    text += chunks[3];
    return text;
}

}  // namespace

std::vector<GedcomNoteLine> gedcomNoteLines(const NoteChunks& chunks) {
    const std::string text = joinedText(chunks);
    std::vector<GedcomNoteLine> lines;

    // Marks, link room, blanks and other control bytes before the first word are dropped.
    std::size_t at = 0;
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= 32) ++at;

    bool opensNote = true;
    while (at < text.size()) {
        if (isMark(text[at])) {
            opensNote = false;
            for (; at < text.size() && isMark(text[at]); ++at)
                if (text[at] == kNoteStartMark) opensNote = true;
            continue;
        }
        const std::size_t end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at),
                                             text.end(), isMark) - text.begin();
        for (std::size_t piece = at; piece < end; piece += kMaxNoteLineText) {
            lines.push_back({opensNote, text.substr(piece, std::min(kMaxNoteLineText, end - piece))});
            opensNote = false;
        }
        at = end;
    }
    return lines;
}

}  // namespace gleaner
