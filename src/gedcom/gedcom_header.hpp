#pragma once
// The header record of a new GEDCOM file, and the date it carries.
#include <string>

namespace gleaner {

struct GedcomHeader {
    std::string source;       // as typed
    std::string destination;  // as typed
    std::string fileName;     // the file name without its directory
    std::string date;         // MM-DD-YYYY
    std::string submitter;    // the submitter's name: the system's name of the user
};

// The five header lines, the UTF-8 declaration, the form of the file (GEDCOM 5.5.1, lineage
// linked) and its submitter, then the submitter record; each line ended by CR LF, in UTF-8.
std::string buildGedcomHeader(const GedcomHeader& header);
// The name of the user running the program, from the system's user database ("" when none).
std::string systemUserName();
// MM-DD-YYYY: two-digit month and day, four-digit year.
std::string gedcomDate(int year, int month, int day);
// Today's date from the system clock, local time, as gedcomDate writes it.
std::string todaysGedcomDate();

}  // namespace gleaner
