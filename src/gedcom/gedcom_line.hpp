#pragma once
// One line of a GEDCOM file: its level and tag, its text, and CR LF.
#include <string>
#include <string_view>

namespace gleaner {

// Adds the line to `out`. A byte below 32 in the text becomes a blank, so that no control
// byte ever lands inside a line.
inline void appendGedcomLine(std::string& out, std::string_view head, std::string_view text = {}) {
    out += head;
    for (char c : text) out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    out += "\r\n";
}

}  // namespace gleaner
