#pragma once
// The character set of a GEDCOM file. The program holds text as UTF-8; a new file declares
// UTF-8, and records appended to an existing file are written in the set it already holds, so
// that no file mixes two sets.
#include <filesystem>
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

struct AppendCharset {
    GedcomCharset charset;
    bool addDeclaration;  // no declaration and only ASCII bytes: UTF-8 is declared now
};

// Why a file that does not begin (after a byte-order mark) with the line "0 HEAD" gets no records.
inline constexpr std::string_view kNotGedcom =
    "not a GEDCOM file: it does not begin with a 0 HEAD line";

// Reads the existing file's header for its CHAR line; a file that declares none is read on to
// see whether any byte is above 127.
// Throws FileError: kNotGedcom for a file that is not GEDCOM, and for a UTF-16 one.
AppendCharset appendCharsetOf(const std::filesystem::path& file);

// UTF-8 text as the set writes it; a character the set lacks becomes `?` (in the PC set its
// near PC character, as in the PAF files).
std::string encodeGedcomText(std::string_view utf8, GedcomCharset charset);

// The set's name for a message, e.g. "ANSI (Windows-1252)".
std::string_view gedcomCharsetName(GedcomCharset charset);

}  // namespace gleaner
