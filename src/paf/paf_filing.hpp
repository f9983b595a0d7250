#pragma once
// Filing one person into a PAF set, all or nothing. A journal left by a filing cut short is
// played back first. Every record to write is then planned from the set as it is on the disk,
// so a damaged or full set gets nothing at all. The writes keep the journal's invariants
// (filing_journal.hpp) in two stages:
//   1. every write but the commit point: the new name nodes, note blocks and individual
//      record, the older name records whose links now reach the new nodes, the NAME2.DAT and
//      NOTES2.DAT headers; all on the disk before the commit point is written (J2), so a
//      commit point found on the disk means that the whole filing is there (J5);
//   2. the commit point, the INDIV2.DAT header that counts the person.
// Nothing else is synced: within stage 1 the order of the writes does not matter, since a
// filing cut short anywhere there is undone whole from the journal. A failure before the
// commit point is undone at once from the journal (or, when that fails too, by the next
// playback); one after it leaves the person filed. A take-back (paf_take_back.hpp) is
// carried out the same way.
#include <cstdint>
#include <vector>

#include "files/file_error.hpp"
#include "model/person.hpp"
#include "paf/filing_journal.hpp"
#include "paf/name_tree_cache.hpp"
#include "paf/paf_path.hpp"
#include "paf/record_update.hpp"
#include "paf/set_links.hpp"

namespace gleaner {

struct PafWrite {
    PafFileKind file;
    RecordUpdate update;
};

// A file cut to a length in bytes (a take-back removes what a filing appended).
struct PafCut {
    PafFileKind file;
    std::int64_t size = 0;
};

// The writes of a filing, or of a take-back of one (paf_take_back.hpp).
struct FilingPlan {
    // Two stages: every write but the commit point, then the commit point alone.
    std::vector<std::vector<PafWrite>> stages;
    std::vector<PafCut> cuts;     // made with the first stage, after its writes
    std::int64_t individual = 0;  // the person's number in INDIV2.DAT (record number - 1)

    // Every write, in the order they are made.
    std::vector<PafWrite> writes() const;
};

// Reads the set and plans the person's records. Throws FileError when a file cannot be
// read, a damaged-set FileError when the set is damaged, a full-set FileError when it is full.
// The name tree comes from the cache, which reads NAME2.DAT only when it changed since.
FilingPlan planFiling(const PafFiles& files, const Person& person, NameTreeCache& names);

// The journal that undoes the plan: the sizes of the files it writes and the bytes of every
// record it overwrites or cuts away, as they are on the disk. Throws FileError.
Journal journalFor(const PafFiles& files, const FilingPlan& plan);

// The person is filed, but what came after the commit point failed: the error says how.
struct FiledWithError {
    FileError error;
};

// Writes the plan's journal, makes the writes stage by stage and, with SyncWrites::Yes, puts
// each stage on the disk before the next (J1-J3), then removes the journal; returns
// the journal. Throws FileError when the person is not filed (the set then as before, or the
// journal left to restore it), and FiledWithError when the person is filed.
Journal carryOut(const PafFiles& files, const FilingPlan& plan, SyncWrites sync = SyncWrites::Yes);

// What taking the filing back needs: its journal (each file's size before it and the bytes
// its writes overwrote) and its writes, to see that the set still ends with it.
struct FilingUndo {
    Journal before;
    std::vector<PafWrite> writes;
};

struct FilingResult {
    std::int64_t individual = 0;  // the person's number in INDIV2.DAT
    PlayBack playBack;            // what became of a journal left behind
    FilingUndo undo;
};

// Plays back a journal left behind, checks the set's links (a damaged-set FileError, with
// nothing written, when one reaches past its count), plans and carries out. The caches keep
// the name tree and the links found sound for the next filing (and forget them when the
// person is not filed).
FilingResult filePerson(const PafFiles& files, const Person& person, NameTreeCache& names,
                        CheckedLinks& links, SyncWrites sync = SyncWrites::Yes);

}  // namespace gleaner
