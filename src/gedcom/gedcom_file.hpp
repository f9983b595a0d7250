#pragma once
// Writing the GEDCOM file: the header of a new file, one INDI record per filed person, and
// the trailer at the exit. Each write is built whole, written in one go and put on the disk
// before it returns; the file is never held open between them. Every failure throws FileError.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "files/named_path.hpp"
#include "files/unique_fd.hpp"
#include "model/person.hpp"
#include "model/run_families.hpp"
#include "gedcom/gedcom_charset.hpp"
#include "gedcom/gedcom_header.hpp"

namespace gleaner {

// Replaces the file (or makes it) with one that holds the header record: built in a temporary
// file beside it and renamed over it, so the old content stays whole until the header is on
// the disk. Returns the new file, open and locked.
UniqueFd writeGedcomHeader(const std::filesystem::path& file, const GedcomHeader& header);
// Appends the person's INDI record under that number, in the file's character set. The file
// must exist. When the record cannot be written whole, the file is cut back to what it held
// before.
void writeGedcomIndividual(const NamedPath& file, const Person& person, long long number,
                           GedcomCharset charset = GedcomCharset::Utf8);
// Appends whole records (PC text) in the file's character set, as one write put on the disk
// before it returns; returns where each of them ends in the file. When they cannot be
// written whole, the file is cut back to its length before them.
std::vector<std::int64_t> appendGedcomRecords(const NamedPath& file, const std::vector<std::string>& records,
                                              GedcomCharset charset);
// Appends the trailer record "0 TRLR". The file must exist. When records of the run lack
// links, the file is rebuilt with them at the end of each such record and the trailer after
// it, in a temporary file renamed over it, so that a kill leaves it as it was.
void writeGedcomTrailer(const std::filesystem::path& file, const std::vector<MissingLinks>& missing = {});

}  // namespace gleaner
