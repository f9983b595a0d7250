#pragma once
// Taking back a filing of this run: the set goes back, byte for byte, to what it held before
// that filing. The filing's undo (paf_filing.hpp: its journal and its writes) says what to
// put back. In turn:
//   1. A journal left by a filing or take-back cut short is played back.
//   2. The set must still end with the filing: every file the filing wrote has the size the
//      filing left and holds the filing's writes. Otherwise the take-back is refused and
//      nothing is written.
//   3. The take-back is carried out as a filing is (paf_filing.hpp), with its journal and
//      the invariants J1-J6 of filing_journal.hpp: its writes put back the bytes the filing
//      overwrote, its cuts take the files back to their sizes before it, and its commit
//      point is the INDIV2.DAT header with the count before the filing. Its journal holds
//      what it overwrites and cuts away, so a take-back cut short is played back to the set
//      as it was before the take-back, and one whose commit point is on the disk is kept.
// Filings are taken back last first: once a filing is taken back, the one before it is the
// one the set ends with.
#include <optional>
#include <string>

#include "paf/name_tree_cache.hpp"
#include "paf/paf_filing.hpp"

namespace gleaner {

// The writes and cuts that put back what the filing changed.
FilingPlan takeBackPlan(const FilingUndo& undo);

// The name of the first file that no longer ends with the filing (its size or its bytes are
// not what the filing left); nothing when the set ends with it. Throws FileError.
std::optional<std::string> changedSince(const PafFiles& files, const FilingUndo& undo);

struct TakeBackResult {
    PlayBack playBack;                       // what became of a journal left behind
    std::optional<std::string> changedFile;  // refused, nothing written: this file changed
};

// Steps 1-3. Throws FileError when the filing is not taken back (the set then as it was, or
// the journal left to restore it), and FiledWithError when it is taken back but the disk
// reported an error after the commit point. The cache reads NAME2.DAT afresh next time.
TakeBackResult takeBackFiling(const PafFiles& files, const FilingUndo& undo, NameTreeCache& names,
                              SyncWrites sync = SyncWrites::Yes);

}  // namespace gleaner
