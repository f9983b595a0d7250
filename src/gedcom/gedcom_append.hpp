#pragma once
// Getting an existing GEDCOM file ready for more records: a final trailer line "0 TRLR" is
// dropped (with an old end-of-text mark after it), every other line kept, and every line is
// ended by CR LF. At any instant the file holds either its
// old or its complete new content: when the new content is the old one cut short (or with a
// line end added at the very end) the file is cut or extended in place in one step;
// otherwise the new content is built in a temporary file in the same directory and renamed
// over the old file.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/unique_fd.hpp"

namespace gleaner {

// Temporary files beside the GEDCOM file are named GED...TEM.
inline constexpr std::string_view kGedcomTemporaryPrefix = "GED";
// The file is read in blocks of this size.
inline constexpr std::size_t kAppendBlockSize = 64 * 1024;
// Largest individual number taken from a file; the next one still fits.
inline constexpr long long kMaxIndividualNumber = 999'999'999'999'999'999LL;

// Whole lines added at the end of the header record.
struct HeaderAddition {
    std::string_view lines;
    // Added only when no byte of the file is above 127 (findings->highBytes says which was
    // found), decided by the same read.
    bool onlyIfAscii = false;
};

// What an append learns of the file's records besides the highest person number.
struct AppendFindings {
    std::string sourceNote;       // the source note line looked for, as the file holds it
    long long highestFamily = 0;  // the highest @F..@ FAM record number, 0 for none
    long long highestSource = 0;  // the highest @S..@ SOUR record number
    long long sourceOfText = 0;   // the first source record with the note line; 0 for none
    // The links between persons and families do not pair up (FAMS against HUSB and WIFE,
    // FAMC against CHIL): a run was stopped before it completed them.
    bool linksIncomplete = false;
    // Some byte of the file is above 127; looked for only for HeaderAddition::onlyIfAscii.
    bool highBytes = false;
};

// Rewrites the file as described, with `addition` at the end of its header record and the
// trailer at its end (a final one kept as it stands), and returns the highest number of its
// individual records (lines that begin with "0 @I" and hold "INDI"), 0 when it has none. A
// symbolic link keeps pointing at the file. Throws FileError; the temporary file is always
// removed and the old file is untouched on failure. When the content was rebuilt in a new file,
// `newFile` receives it, open and locked. `blockSize` is for tests.
long long prepareGedcomAppend(const std::filesystem::path& file,
                              std::size_t blockSize = kAppendBlockSize,
                              HeaderAddition addition = {}, UniqueFd* newFile = nullptr,
                              AppendFindings* findings = nullptr);

}  // namespace gleaner
