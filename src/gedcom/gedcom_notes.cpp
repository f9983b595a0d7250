#include "gedcom/gedcom_notes.hpp"

#include <algorithm>

namespace gleaner {

namespace {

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
    if (at == text.size()) return lines;

    // Each stored piece is an opening mark (none for the first piece, or for one stored with
    // L at the start of a later note line), its text and a closing line end mark. `open`: the
    // last line may still take text, and a line end mark closes it.
    lines.push_back({true, {}});
    bool open = true;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isNoteMark(c)) {
            if (c == kLineEndMark && open) {
                open = false;
            } else {
                lines.push_back({c == kNoteStartMark, {}});
                open = true;
            }
            continue;
        }
        // A full line goes on in the next one, never inside a character's UTF-8 bytes.
        const bool continuesCharacter = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!open || (lines.back().text.size() >= kMaxNoteLineText && !continuesCharacter))
            lines.push_back({false, {}});
        open = true;
        lines.back().text += c;
    }
    return lines;
}

}  // namespace gleaner
