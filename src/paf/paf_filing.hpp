#pragma once
// Filing one person into a PAF set: every record to write is planned first, from the set as
// it is on the disk, and only then written, so a damaged or full set gets nothing at all.
// The writes come in stages, each put on the disk before the next begins:
//   1. the new records: name nodes, note blocks, the individual record (nothing counts
//      them or links to them yet);
//   2. the NAME2.DAT header with its new count, the older name records whose links now
//      reach the new nodes, and the NOTES2.DAT header;
//   3. the INDIV2.DAT header, which counts the person.
// Cut short after any write, the set holds at most records that nothing counts or links to.
#include <cstdint>
#include <vector>

#include "form/person.hpp"
#include "paf/paf_path.hpp"
#include "paf/record_update.hpp"

namespace gleaner {

struct PafWrite {
    PafFileKind file;
    RecordUpdate update;
};

struct FilingPlan {
    std::vector<std::vector<PafWrite>> stages;
    std::int64_t individual = 0;  // the person's number in INDIV2.DAT (record number - 1)

    // Every write, in the order they are made.
    std::vector<PafWrite> writes() const;
};

// Reads the set and plans the person's records. Throws FileError when a file cannot be
// read, PafFormatError when the set is damaged, PafFullError when it is full.
FilingPlan planFiling(const PafFiles& files, const Person& person);

enum class SyncWrites { Yes, No };

// Opens the files the plan writes, makes the writes stage by stage and, with SyncWrites::Yes,
// puts each stage on the disk before the next. Throws FileError.
void carryOut(const PafFiles& files, const FilingPlan& plan, SyncWrites sync = SyncWrites::Yes);

// Plans and carries out; returns the person's number in INDIV2.DAT.
std::int64_t filePerson(const PafFiles& files, const Person& person);

}  // namespace gleaner
