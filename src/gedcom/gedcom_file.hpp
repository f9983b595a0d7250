#pragma once
// Writing the GEDCOM file: the header of a new file, one INDI record per filed person, and
// the trailer at the exit. Each write is built whole, written in one go and put on the disk
// before it returns; the file is never held open between them. Every failure throws FileError.
#include <filesystem>

#include "files/named_path.hpp"
#include "files/unique_fd.hpp"
#include "model/person.hpp"
#include "gedcom/gedcom_charset.hpp"
#include "gedcom/gedcom_header.hpp"

namespace gleaner {

// Replaces the file (or makes it) with one that holds the header record: built in a temporary
// file beside it and renamed over it, so the old content stays whole until the header is on
// the disk; a new file is never put over one that appeared meanwhile. Returns the new file,
// open and locked.
UniqueFd writeGedcomHeader(const std::filesystem::path& file, const GedcomHeader& header);
// Appends the person's INDI record under that number, in the file's character set. The file
// must exist. When the record cannot be written whole, the file is cut back to what it held
// before.
void writeGedcomIndividual(const NamedPath& file, const Person& person, long long number,
                           GedcomCharset charset = GedcomCharset::Utf8);
// Appends the trailer record "0 TRLR". The file must exist.
void writeGedcomTrailer(const std::filesystem::path& file);

}  // namespace gleaner
