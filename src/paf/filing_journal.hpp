#pragma once
// The rollback journal of a filing: GLEANER.JNL in the PAF directory, written and put on the
// disk (with the directory) before the filing's first write, and removed as its last step. A
// journal found later is the mark of a filing cut short; playing it back puts the data files
// back as they were before that filing, byte for byte.
//
// Layout (integers unsigned, little-endian):
//   8 bytes   "GLJRNL02"
//   1 byte    number of files f, then f times:
//     1 byte    length n of the file's name, n bytes the name (for example NAME2.DAT)
//     8 bytes   the file's size before the filing
//     8 bytes   its size after the filing
//     4 bytes   number of regions r, then r times:
//       8 bytes   offset of the region
//       4 bytes   length m, then m bytes: the region's bytes before the filing
//     4 bytes   number of writes w, then w times:
//       8 bytes   offset, 4 bytes length, 8 bytes FNV-1a checksum of what the filing writes there
//     1 byte    1 when the file holds the commit point, then:
//       8 bytes   offset, 4 bytes length m, m bytes: what the commit write puts there
//   8 bytes   FNV-1a checksum (64 bits) of every byte before it
// A journal of the first layout ("GLJRNL01": no size after, no writes) is read, but it cannot
// show which set state it belongs to (J4).
//
// Calling sequence of a filing: journalOf (the plan and the files as found) -> writeJournal ->
// the writes, stage by stage -> the commit write -> removeJournal. At start and before each
// filing, playBackJournal looks for a journal left behind.
//
// Invariants (the filing and the playback keep them; tests name them by number):
//   J1. The journal is on the disk, with its directory entry, before the first write of a data
//       file.
//   J2. Each stage of a filing is on the disk before the next begins; the commit write (the
//       INDIV2.DAT header that counts the person) is the last write.
//   J3. The journal is removed only once the commit write is on the disk, or once a playback
//       has put every file back on the disk. After a filing the removal itself is not synced:
//       a journal that comes back after a power cut finds its commit write (J5).
//   J4. A journal is played back only onto a set in a state that its own filing, cut short,
//       can have left: every file it names between its sizes before and after, every range
//       the filing writes holding its bytes before or after (a range past the old end may
//       also be absent or NUL, as the host leaves a file extended but not yet written). Any
//       other journal (an old copy put back, one from another set) changes nothing: it is
//       put aside as GLEANER.J01 (or the next free number) and the set is used as it is.
//   J5. A journal whose commit write is found in the set belongs to a filing that completed:
//       it is only removed, so a person reported filed is never taken back.
//   J6. A playback cut short leaves the journal and a set that J4 still accepts; playing it
//       again gives the same result.
// A take-back of a filing writes a journal of this layout too: its writes put back what the
// filing overwrote, its sizes after are the smaller sizes before the filing (its regions hold
// the records it cuts away), and its commit write is the INDIV2.DAT header with the old count.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/sync_writes.hpp"
#include "paf/paf_path.hpp"

namespace gleaner {

struct JournalRegion {
    std::int64_t offset = 0;
    std::string bytes;
    bool operator==(const JournalRegion&) const = default;
};

// A range the filing writes: where, how long, and the checksum of the bytes it puts there.
struct JournalWrite {
    std::int64_t offset = 0;
    std::int64_t length = 0;
    std::uint64_t checksum = 0;
    bool operator==(const JournalWrite&) const = default;
};

struct JournalFile {
    std::string name;           // the data file's name in the set, as kPafFileKinds names it
    std::int64_t size = 0;      // its size before the filing
    std::int64_t newSize = -1;  // its size after the filing; -1 in a journal of the first layout
    std::vector<JournalRegion> regions;
    std::vector<JournalWrite> writes;
    // For the file that holds the commit point: the bytes the commit write puts there.
    std::optional<JournalRegion> committed;
    bool operator==(const JournalFile&) const = default;
};

using Journal = std::vector<JournalFile>;

// Whether the journal is one of a take-back (paf_take_back.hpp): it cuts a file shorter,
// which a filing never does.
bool takesBack(const Journal& journal);

// The kind of the data file a journal names; nullptr for a name that is none of the set's.
const PafFileKind* pafFileKindNamed(std::string_view name);

// The checksum of the journal and of its writes (FNV-1a, 64 bits).
std::uint64_t journalChecksum(std::string_view bytes);

std::string journalBytes(const Journal& journal);
// Nothing when the bytes are not a whole journal of known files.
std::optional<Journal> parseJournal(std::string_view bytes);

// Writes the journal whole and puts it on the disk with its directory. Throws FileError.
void writeJournal(const PafFiles& files, const Journal& journal, SyncWrites sync = SyncWrites::Yes);
// Removes the journal and syncs the directory. Throws FileError.
void removeJournal(const PafFiles& files, SyncWrites sync = SyncWrites::Yes);

// The journal left in the set, read without changing anything: nothing when there is none.
// Throws FileError when it cannot be read, a damaged-set FileError when it is damaged.
std::optional<Journal> readJournal(const PafFiles& files);

// True when the file's bytes show the journal's filing completed: its commit write is there.
bool commitFound(const JournalFile& file, std::string_view bytes);

// True when the file's bytes are in a state the journal's filing can have left (J4).
bool journalFits(const JournalFile& file, std::string_view bytes);

// What playBackJournal found and did.
struct PlayBack {
    enum class Outcome {
        NoJournal,
        Undone,          // a filing cut short was undone
        TakeBackUndone,  // a take-back cut short was undone: the filing is there again
        Completed,       // the journal of a completed filing was removed
        PutAside,        // the journal does not belong to the set as it is: it was renamed, keptAs
    } outcome = Outcome::NoJournal;
    std::string keptAs;  // the name the journal was put aside under
};

// Plays back a journal left in the set, if there is one, when it belongs to the set as it is
// (J4); a journal of a completed filing is only removed (J5); any other is put aside.
// Throws FileError (the journal then stays for the next try) and a damaged-set FileError for a
// damaged journal (nothing is changed).
PlayBack playBackJournal(const PafFiles& files);

// The data file bytes as the journal puts them back, for a reader that changes nothing
// (the caller leaves them as they are when the filing completed).
std::string restoredBytes(std::string bytes, const JournalFile& file);

}  // namespace gleaner
