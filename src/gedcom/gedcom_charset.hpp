#pragma once
// The character set of a GEDCOM file. The program holds text as UTF-8; a new file declares
// UTF-8, and records appended to an existing file are written in the set it already holds, so
// that no file mixes two sets.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gedcom/gedcom_format.hpp"

namespace gleaner {

enum class GedcomCharset {
    Utf8,   // declared UTF-8 (a byte-order mark counts as that declaration)
    Ansi,   // declared ANSI: Windows-1252
    Ascii,  // declared ASCII
    Pc,     // another declaration, or bytes above 127 and none: the PC bytes as they are
};

// The header line a new file gets after its five lines, and an undeclared ASCII file gets
// added to its header.
using gedcom::kUtf8Declaration;

// Why a file that does not begin (after a byte-order mark) with the line "0 HEAD" gets no records.
inline constexpr std::string_view kNotGedcom =
    "not a GEDCOM file: it does not begin with a 0 HEAD line";

// Reads the existing file's header, up to its first record, for its CHAR line: the set it
// declares (a byte-order mark declares UTF-8), none when it declares none.
// Throws FileError: kNotGedcom for a file that is not GEDCOM, and for a UTF-16 one.
std::optional<GedcomCharset> declaredCharsetOf(const std::filesystem::path& file);

struct AppendCharset {
    GedcomCharset charset;
    bool addDeclaration;  // no declaration and only ASCII bytes: UTF-8 is declared now
};

// The set of a file that declares none, from whether any of its bytes is above 127: then the
// PC bytes as they are; else UTF-8, declared now.
AppendCharset undeclaredCharset(bool highBytes);

// UTF-8 text as the set writes it; a character the set lacks becomes `?` (in the PC set its
// near PC character, as in the PAF files).
std::string encodeGedcomText(std::string_view utf8, GedcomCharset charset);

// The set's name for a message, e.g. "ANSI (Windows-1252)".
std::string_view gedcomCharsetName(GedcomCharset charset);

}  // namespace gleaner
