#pragma once
// A person's notes as note blocks appended to NOTES2.DAT: block k is records 2k + 1 and
// 2k + 2 (the first starting with the link to a continuing block), and the header counts
// the highest block in use.
#include <filesystem>
#include <vector>

#include "files/named_path.hpp"
#include "model/person.hpp"
#include "paf/record_update.hpp"

namespace gleaner {

struct NoteBlocks {
    int firstBlock = 0;                 // for bytes 91-92 of the individual record
    std::vector<RecordUpdate> records;  // the one or two new blocks, in record order
    RecordUpdate header;                // record 1 with the new count
};

// The blocks for the person's notes, after the blocks the header counts. Call only when
// note line 1 holds content. Throws FileError when the file cannot be read, a damaged-set FileError
// when its count is damaged, and a full-set FileError when a block past 32767 would be needed.
NoteBlocks planNoteBlocks(const NamedPath& notesFile, const Person& person);

}  // namespace gleaner
