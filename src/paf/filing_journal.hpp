#pragma once
// The rollback journal of a filing: GLEANER.JNL in the PAF directory, written and put on the
// disk (with the directory) before the filing's first write, and removed as its last step. A
// journal found later is the mark of a filing cut short; playing it back puts the data files
// back as they were before that filing, byte for byte.
//
// Layout (integers unsigned, little-endian):
//   8 bytes   "GLJRNL01"
//   1 byte    number of files f, then f times:
//     1 byte    length n of the file's name, n bytes the name (for example NAME2.DAT)
//     8 bytes   the file's size before the filing
//     4 bytes   number of regions r, then r times:
//       8 bytes   offset of the region
//       4 bytes   length m, then m bytes: the region's bytes before the filing
//     1 byte    1 when the file holds the commit point, then:
//       8 bytes   offset, 4 bytes length m, m bytes: what the commit write puts there
//   8 bytes   FNV-1a checksum (64 bits) of every byte before it
// The journal is made under a temporary name and renamed into place, so it is either absent
// or whole; the checksum catches one damaged since.
//
// Playing back writes the old regions, cuts each file to its old size, syncs the files and
// only then removes the journal. A playback cut short leaves the journal in place, and
// playing it again gives the same result. A journal whose commit write is found on the disk
// belongs to a filing that was completed (only removing the journal failed or was cut short):
// it is removed and nothing is undone, so a person reported filed is never taken back.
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

struct JournalFile {
    std::string name;        // the data file's name in the set, as kPafFileKinds names it
    std::int64_t size = 0;   // its size before the filing
    std::vector<JournalRegion> regions;
    // For the file that holds the commit point: the bytes the commit write puts there.
    std::optional<JournalRegion> committed;
    bool operator==(const JournalFile&) const = default;
};

using Journal = std::vector<JournalFile>;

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

// Plays back a journal left in the set, if there is one; true when a filing was undone. A
// journal of a completed filing is only removed.
// Throws FileError (the journal then stays for the next try) and a damaged-set FileError for a
// damaged journal (nothing is changed).
bool playBackJournal(const PafFiles& files);

// The data file bytes as the journal puts them back, for a reader that changes nothing
// (the caller leaves them as they are when the filing completed).
std::string restoredBytes(std::string bytes, const JournalFile& file);

}  // namespace gleaner
