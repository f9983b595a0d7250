#pragma once
// The append set-up as the program runs it once the text has loaded: the file is read once
// (gedcom_append.hpp) for its numbers, the source of the text and whether its links pair up;
// only a file whose links do not (a run stopped before its exit) is read again to complete
// them (gedcom_links.hpp).
#include <filesystem>
#include <string>
#include <string_view>

#include "files/unique_fd.hpp"
#include "gedcom/gedcom_append.hpp"

namespace gleaner {

struct ReadyAppend {
    long long highestIndividual = 0;
    AppendFindings findings;
    UniqueFd newFile;  // the file, when it was rebuilt in a new one: open and locked
};

// `sourceNote` is the note line of the text's source record as the file would hold it.
// Throws FileError; the file is then as it was, or completed.
ReadyAppend readyGedcomAppend(const std::filesystem::path& file, std::string_view headerAddition,
                              std::string sourceNote);

}  // namespace gleaner
