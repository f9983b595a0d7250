#pragma once
// Writing the GEDCOM file: the header of a new file, one INDI record per filed person, and
// the trailer at the exit. Each write is built whole, written in one go and put on the disk
// before it returns; the file is never held open between them. Every failure throws FileError.
#include <cstdint>
#include <filesystem>
#include <string>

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
// What taking back a filing needs: the file's length before it and the bytes it appended.
struct GedcomFilingUndo {
    std::int64_t lengthBefore = 0;
    std::string appended;
};

// Appends the person's INDI record under that number, in the file's character set, and
// returns what undoes it. The file must exist. When the record cannot be written whole, the
// file is cut back to what it held before.
GedcomFilingUndo writeGedcomIndividual(const NamedPath& file, const Person& person, long long number,
                                       GedcomCharset charset = GedcomCharset::Utf8);
// Takes back the filing: when the file still ends with what the filing appended (its length
// and bytes), it is cut back to its length before the filing in one call and synced, so a
// kill leaves it as before or as after. False, with nothing written, when the file changed.
bool takeBackGedcomFiling(const NamedPath& file, const GedcomFilingUndo& undo);
// Appends the trailer record "0 TRLR". The file must exist.
void writeGedcomTrailer(const std::filesystem::path& file);

}  // namespace gleaner
