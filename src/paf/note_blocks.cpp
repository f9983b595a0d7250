#include "paf/note_blocks.hpp"

#include "paf/counted_file.hpp"
#include "paf/note_text.hpp"
#include "paf/paf_error.hpp"
#include "paf/paf_header.hpp"
#include "paf/paf_path.hpp"

namespace gleaner {
namespace {

constexpr std::size_t kLength = kNotesFile.recordLength;

constexpr CountRule kBlockCount{paf::kNoteBlockCount, "note block"};

std::string recordOf(const std::string& chunk) {
    std::string record = chunk.substr(0, kLength);
    record.resize(kLength, '\0');
    return record;
}

}  // namespace

NoteBlocks planNoteBlocks(const NamedPath& notesFile, const Person& person) {
    const CountedFile stored = readCountedFile(notesFile, kLength, kBlockCount);
    const NoteChunks chunks = prepareNoteText(person);
    const bool twoBlocks = !chunks[2].empty();

    const std::int64_t first = stored.count + 1;
    const std::int64_t last = twoBlocks ? first + 1 : first;
    if (last > kMaxSixteenBit) {
        throw setFull(notesFile.shown, "the notes hold " + std::to_string(kMaxSixteenBit) +
                                           " note blocks, their most");
    }

    NoteBlocks blocks;
    blocks.firstBlock = static_cast<int>(first);
    std::string opening = recordOf(chunks[0]);
    if (twoBlocks) putInt16(opening, paf::note_block::kLink, static_cast<int>(first + 1));
    // Block b's records are 2b + 1 and 2b + 2; a second block follows right after.
    const std::int64_t record = paf::kRecordsPerNoteBlock * first + 1;
    blocks.records.push_back({record, opening});
    blocks.records.push_back({record + 1, recordOf(chunks[1])});
    if (twoBlocks) {
        blocks.records.push_back({record + 2, recordOf(chunks[2])});
        blocks.records.push_back({record + 3, recordOf(chunks[3])});
    }
    blocks.header = {1, withCount(stored.header, last, kBlockCount.field.last)};
    return blocks;
}

}  // namespace gleaner
