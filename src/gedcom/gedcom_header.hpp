#pragma once
// The header record of a new GEDCOM file, and the date it carries.
#include <string>

namespace gleaner {

struct GedcomHeader {
    std::string source;       // as typed
    std::string destination;  // as typed
    std::string fileName;     // the file name without its directory
    std::string date;         // MM-DD-YYYY
};

// The five header lines and the UTF-8 declaration, each ended by CR LF, in UTF-8.
std::string buildGedcomHeader(const GedcomHeader& header);
// MM-DD-YYYY: two-digit month and day, four-digit year.
std::string gedcomDate(int year, int month, int day);
// Today's date from the system clock, local time, as gedcomDate writes it.
std::string todaysGedcomDate();

}  // namespace gleaner
