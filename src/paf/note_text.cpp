#include "paf/note_text.hpp"

#include <cstddef>
#include <string_view>

#include "paf/paf_format.hpp"

namespace gleaner {
namespace {

constexpr int kLineWidth = static_cast<int>(paf::note_block::kLineWidth);
constexpr std::size_t kChunkLength = paf::kNotesFile.recordLength;
const std::string kLinkRoom(paf::note_block::kLinkLength, '\0');
const std::string kLineBreak(paf::note_block::kLineBreakLength, '\0');

// Breaks the part into lines of at most 77 characters, right after the last blank of each
// line that reaches that width. `column` comes in as the count of characters already on the
// current line and goes out as the count at the end of the part. A line without a blank
// ends the wrapping of this part: the rest stays as it is (the count still follows it).
// A line is looked at when its count becomes 77; a second part that starts on a line already
// past 77 (left unbroken at the end of the first part) is first wrapped after its next mark.
void wrapPart(std::string& part, int& column) {
    std::size_t lineStart = 0;  // first position of the current line inside this part
    bool wrapping = true;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (isNoteMark(part[i])) {
            column = 0;
            lineStart = i + 1;
            continue;
        }
        ++column;
        if (!wrapping || column != kLineWidth) continue;
        std::size_t blank = i + 1;
        while (blank > lineStart && part[blank - 1] != ' ') --blank;
        if (blank == lineStart) {
            wrapping = false;
            continue;
        }
        // part[blank - 1] is the blank: the break goes right after it, and the walk
        // resumes right after the break with an empty line.
        part.insert(blank, kLineBreak);
        column = 0;
        lineStart = blank + kLineBreak.size();
        i = lineStart - 1;
    }
}

// Moves the bytes of `from` past the chunk length to the front of `to`.
void spill(std::string& from, std::string& to) {
    if (from.size() <= kChunkLength) return;
    to.insert(0, from, kChunkLength);
    from.resize(kChunkLength);
}

}  // namespace

NoteChunks prepareNoteText(const Person& person) {
    std::string first = person.note(1).content + person.note(2).content + person.note(3).content;
    std::string second = person.note(4).content + person.note(5).content;

    std::size_t lead = 0;
    while (lead < first.size() && static_cast<unsigned char>(first[lead]) < 32) ++lead;
    first.erase(0, lead);

    int column = 0;
    wrapPart(first, column);
    first.insert(0, kLinkRoom);
    if (!second.empty()) wrapPart(second, column);

    NoteChunks chunks;
    chunks[0] = std::move(first);
    spill(chunks[0], chunks[1]);
    chunks[1] += second;
    spill(chunks[1], chunks[2]);
    if (!chunks[2].empty()) {
        chunks[2].insert(0, kLinkRoom);
        spill(chunks[2], chunks[3]);
    }
    return chunks;
}

}  // namespace gleaner
