#pragma once
// Finding a PAF data-file set in a directory, and creating a new, empty one.
#include <filesystem>
#include <optional>
#include <string_view>

#include "files/unique_fd.hpp"
#include "paf/paf_path.hpp"

namespace gleaner {

// Temporary files beside the set (a new set's files, a journal being made) are PAF...TEM.
inline constexpr std::string_view kPafTemporaryPrefix = "PAF";

// True when the INDIV2.DAT at that host path exists and is not empty. An empty file (also
// one that opening had to create) is deleted, so the test leaves nothing behind.
// Errors: opening and measuring raise FileError at ErrorPlace::PafProbe, the deletion at
// ErrorPlace::PafSetUp.
bool pafSetPresent(const std::filesystem::path& individualsFile);

// Takes the lock of the set's directory for a copy that is about to look for a set there and
// may create one: open and locked, or not open when the directory cannot be opened (the
// look that follows says why); nothing when another copy holds it. Throws FileError.
std::optional<UniqueFd> lockSetDirectory(const std::filesystem::path& directory);

// Creates the six files whole or not at all: each is written to a temporary file in the
// directory and put on the disk, then they are put in place, INDIV2.DAT last and never over a
// file of that name. An earlier file of one of the other five names is replaced while no set
// is there (what a creation cut short leaves). A new set holds no individuals, a name tree of
// its root "NAME" alone and no notes. Returns INDIV2.DAT, open and locked; not open when a
// set (a non-empty INDIV2.DAT) appeared meanwhile, which is then left as it is.
// Errors: FileError at ErrorPlace::PafSetUp; no temporary file stays, and the set counts as
// made only once INDIV2.DAT is in place.
UniqueFd createPafSet(const PafFiles& files);

// Takes away a set made by createPafSet in this run before anything was filed into it:
// INDIV2.DAT first, so that what is left never counts as a set, then the other five. Best
// effort: a file that cannot be removed is left.
void removeNewPafSet(const PafFiles& files);

}  // namespace gleaner
