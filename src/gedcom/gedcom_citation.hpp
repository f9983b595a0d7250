#pragma once
// The source record of the text being captured, and the citations of it: the lines of the
// text each value was marked from, and for an event the words marked.
#include <span>
#include <string>
#include <string_view>

#include "model/marked_from.hpp"

namespace gleaner {

// "0 @Sn@ SOUR" with its title and a note naming the text file.
std::string buildGedcomSource(long long number, std::string_view title, std::string_view textFile);
// The note line that names the text file in its source record (how an appended file's source
// record of the same text is found again), without its line end.
std::string gedcomSourceNoteLine(std::string_view textFile);
// The lines of the marked values: "Line 3", "Lines 3-5", "Lines 1, 3-5, 9"; empty when none
// was marked.
std::string gedcomPageOfLines(std::span<const MarkedFrom> marked);
// A citation at `level` ("1 SOUR @Sn@" and its "2 PAGE"), with the words marked as
// "DATA"/"TEXT" when `withWords`; nothing when no value was marked.
void appendGedcomCitation(std::string& out, int level, long long source,
                          std::span<const MarkedFrom> marked, bool withWords);

}  // namespace gleaner
