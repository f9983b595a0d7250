#pragma once
// Completing the links between persons and families in a GEDCOM file. A run writes each
// record once, before the trailer, and never goes back to it during the run, so a record
// written before a family it belongs to lacks its link to it (a spouse's FAMS, a family's
// later CHIL). The exit, or the next append to a file whose run was stopped before its exit,
// puts the lacking lines at the end of their records, in a new file renamed over the old: at
// every instant the file is the old one or the completed one.
#include <filesystem>
#include <vector>

#include "files/unique_fd.hpp"
#include "model/run_families.hpp"

namespace gleaner {

// Rebuilds the file with the links at the ends of their records (`recordEnd` offsets in the
// file as it is, in increasing order), ending with the trailer (added when the file lacks it).
// Returns the new file, open and locked. Throws FileError; the file is then as it was.
UniqueFd insertGedcomLinks(const std::filesystem::path& file,
                           const std::vector<MissingLinks>& missing);
// The links the file's records lack: for each FAMS or FAMC of a person the family's HUSB or
// WIFE (by the person's sex) or CHIL, and for each member of a family the person's FAMS or
// FAMC; only between records the file holds. The file's lines must end in CR LF.
std::vector<MissingLinks> missingGedcomLinks(const std::filesystem::path& file);

}  // namespace gleaner
