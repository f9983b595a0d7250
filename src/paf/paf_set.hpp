#pragma once
// Finding a PAF data-file set in a directory, and creating a new, empty one.
#include <filesystem>

#include "paf/paf_path.hpp"

namespace gleaner {

// True when the INDIV2.DAT at that host path exists and is not empty. An empty file (also
// one that opening had to create) is deleted, so the test leaves nothing behind.
// Errors: opening and measuring raise FileError at ErrorPlace::PafProbe, the deletion at
// ErrorPlace::PafSetUp.
bool pafSetPresent(const std::filesystem::path& individualsFile);

// Creates the six files afresh, in the order INDIV2, MARR2, NAME2, NOTES2, NAMADD2,
// REPTITL2, each written, put on the disk and closed before the next. A new set holds no
// individuals, a name tree of its root "NAME" alone and no notes.
// Errors: FileError at ErrorPlace::PafSetUp; files written before the error stay.
void createPafSet(const PafFiles& files);

}  // namespace gleaner
