#pragma once
// The PAF directory path as the user types it, and the six data files of a PAF set.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/named_path.hpp"
#include "paf/paf_format.hpp"

namespace gleaner {

using PafFileKind = paf::FileKind;
using paf::kIndividualFile;
using paf::kMarriageFile;
using paf::kNameAddFile;
using paf::kNameFile;
using paf::kNotesFile;
using paf::kReportTitleFile;
inline constexpr const auto& kPafFileKinds = paf::kFileKinds;

// The typed path mended into a directory path that ends in "\": leading blanks go; a lone
// character becomes a drive ("C" -> "C:"); after a drive and colon a "\" is put in unless one
// is there ("C:PAF" -> "C:\PAF"); a final "\" is added when missing.
std::string normalisePafPath(std::string typed);

// The journal a filing keeps beside the set while it writes.
inline constexpr std::string_view kJournalName = "GLEANER.JNL";

// The six files of the set in a PAF directory path, and the journal: each a host path shown
// as the PAF path and the file name, so that errors name the file as the user named the set.
struct PafFiles {
    NamedPath individuals;    // INDIV2.DAT
    NamedPath marriages;      // MARR2.DAT
    NamedPath names;          // NAME2.DAT
    NamedPath notes;          // NOTES2.DAT
    NamedPath nameAdditions;  // NAMADD2.DAT
    NamedPath reportTitles;   // REPTITL2.DAT
    NamedPath journal;        // GLEANER.JNL, beside INDIV2.DAT

    // One kind of file.
    const NamedPath& of(const PafFileKind& kind) const;
};

// Maps pafPath + file name through hostPath, so a drive means the start directory and the
// names are found whatever their letter case. Throws FileError for a name the host refuses.
PafFiles pafFilesIn(std::string_view pafPath, const std::filesystem::path& startDirectory);

}  // namespace gleaner
