#pragma once
// The append set-up as the program runs it once the text has loaded: the file is read once
// (gedcom_append.hpp) for its numbers, the source of the text, whether its links pair up and,
// when its header declares no character set, whether any byte is above 127; only a file whose
// links do not pair up (a run stopped before its exit) is read again to complete them
// (gedcom_links.hpp).
#include <filesystem>
#include <optional>
#include <string_view>

#include "files/unique_fd.hpp"
#include "gedcom/gedcom_append.hpp"
#include "gedcom/gedcom_charset.hpp"

namespace gleaner {

struct ReadyAppend {
    long long highestIndividual = 0;
    AppendFindings findings;
    AppendCharset charset{GedcomCharset::Utf8, false};  // the set records are added in
    UniqueFd newFile;  // the file, when it was rebuilt in a new one: open and locked
};

// `declared` is the set the file's header declares (declaredCharsetOf), none when it declares
// none; `textFile` names the text whose source record is looked for.
// Throws FileError; the file is then as it was, or completed.
ReadyAppend readyGedcomAppend(const std::filesystem::path& file,
                              std::optional<GedcomCharset> declared, std::string_view textFile);

}  // namespace gleaner
