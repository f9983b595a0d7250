#pragma once
// The PAF directory path as the user types it, and the six data files of a PAF set.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "paf/paf_format.hpp"

namespace gleaner {

using PafFileKind = paf::FileKind;
using paf::kIndividualFile;
using paf::kMarriageFile;
using paf::kNameFile;
using paf::kNotesFile;
using paf::kNameAddFile;
using paf::kReportTitleFile;
inline constexpr const auto& kPafFileKinds = paf::kFileKinds;

// The typed path mended into a directory path that ends in "\": leading blanks go; a lone
// character becomes a drive ("C" -> "C:"); after a drive and colon a "\" is put in unless one
// is there ("C:PAF" -> "C:\PAF"); a final "\" is added when missing.
std::string normalisePafPath(std::string typed);

// Host paths of the six files of the set in a PAF directory path.
struct PafFiles {
    std::filesystem::path individuals;   // INDIV2.DAT
    std::filesystem::path marriages;     // MARR2.DAT
    std::filesystem::path names;         // NAME2.DAT
    std::filesystem::path notes;         // NOTES2.DAT
    std::filesystem::path nameAdditions; // NAMADD2.DAT
    std::filesystem::path reportTitles;  // REPTITL2.DAT

    // The host path of one kind of file.
    const std::filesystem::path& of(const PafFileKind& kind) const;
};

// Maps pafPath + file name through hostPath, so a drive means the start directory and the
// names are found whatever their letter case. Throws FileError for a name the host refuses.
PafFiles pafFilesIn(std::string_view pafPath, const std::filesystem::path& startDirectory);

}  // namespace gleaner
