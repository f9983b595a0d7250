#pragma once
// The GEDCOM output file: its trailer.
#include <filesystem>

namespace gleaner {

// Appends the trailer record "0 TRLR" to the GEDCOM file and puts it on the disk.
// Throws FileError.
void writeTrailer(const std::filesystem::path& file);

}  // namespace gleaner
