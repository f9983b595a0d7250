#pragma once
// Writing the GEDCOM file: the header of a new file, the records of each filing, and at the
// exit the links that earlier records lack. Each write is built whole, written in one go and
// put on the disk before it returns; the file is never held open between them. Every failure
// throws FileError.
//
// Invariants, so that a reader takes the file as a run left it at any moment:
//   1. From set-up to exit the file ends with the trailer line "0 TRLR": a new file's header
//      comes with it, an appended file keeps or gets it at set-up.
//   2. A filing writes its records where the trailer stood and the trailer after them, in one
//      write: the file before it is X + trailer, after it X + records + trailer. Nothing else
//      of X is written during the run, so a take-back of the filing is X + trailer again,
//      made in a new file renamed over the old one, as in invariant 4.
//   3. The records of a filing are in the order source, person, new family, so that each
//      pointer of the person names a record that is there before it or in the same write.
//   4. A link that a record written earlier lacks is added only in a new file renamed over the
//      old one (gedcom_links.hpp): at the exit, or at the set-up of the next append. A
//      take-back's file is made the same way.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/named_path.hpp"
#include "files/unique_fd.hpp"
#include "model/person.hpp"
#include "model/run_families.hpp"
#include "gedcom/gedcom_charset.hpp"
#include "gedcom/gedcom_header.hpp"

namespace gleaner {

// Replaces the file (or makes it) with one that holds the header record and the trailer:
// built in a temporary file beside it and renamed over it, so the old content stays whole
// until the new one is on the disk; a new file is never put over one that appeared
// meanwhile. Returns the new file, open and locked.
UniqueFd writeGedcomHeader(const std::filesystem::path& file, const GedcomHeader& header);
// What taking back a filing needs: where its records begin (the file's length before them,
// less the trailer that stood there) and the bytes it wrote there.
struct GedcomFilingUndo {
    std::int64_t lengthBefore = 0;
    std::string appended;
    std::string replaced;  // what stood there before: the trailer, or nothing
};

// What a filing wrote: where each record ends in the file, and what undoes it.
struct GedcomRecordsWritten {
    std::vector<std::int64_t> ends;
    GedcomFilingUndo undo;
};

// Writes the person's INDI record under that number, in the file's character set, before the
// trailer (invariant 2), and returns what undoes it. The file must exist. When the record
// cannot be written whole, the file is put back as it was.
GedcomFilingUndo writeGedcomIndividual(const NamedPath& file, const Person& person,
                                       long long number,
                                       GedcomCharset charset = GedcomCharset::Utf8);
// Writes whole records (PC text) in the file's character set before the trailer, as one write
// put on the disk before it returns. When they cannot be written whole, the file is put back
// as it was.
GedcomRecordsWritten appendGedcomRecords(const NamedPath& file,
                                         const std::vector<std::string>& records,
                                         GedcomCharset charset);
// Takes back the filing: when the file still ends with what the filing wrote (its length and
// bytes), it is put back as it was before the filing, on the disk before this returns: cut
// back, when the records were added at its end; else (they stand where the trailer stood)
// replaced by a copy of itself up to the records, with the trailer after, renamed over it,
// and `lock` becomes the new file, open and locked. Either way a kill leaves the file whole,
// as before or as after. False, with nothing written, when the file changed. Throws FileError
// (the file then as it was).
bool takeBackGedcomFiling(const NamedPath& file, const GedcomFilingUndo& undo, UniqueFd& lock);
// At the exit: when records of the run lack links, the file is rebuilt with them at the end of
// each such record, in a temporary file renamed over it (invariant 4); a file that does not
// end with the trailer gets it. The file must exist.
void writeGedcomTrailer(const std::filesystem::path& file,
                        const std::vector<MissingLinks>& missing = {});
}  // namespace gleaner
