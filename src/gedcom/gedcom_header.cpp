#include "gedcom/gedcom_header.hpp"

#include <cstdio>
#include <ctime>

#include "gedcom/gedcom_charset.hpp"
#include "gedcom/gedcom_format.hpp"
#include "gedcom/gedcom_line.hpp"

namespace gleaner {

std::string buildGedcomHeader(const GedcomHeader& header) {
    std::string out;
    appendGedcomLine(out, gedcom::kHead);
    appendGedcomLine(out, gedcom::kSource, header.source);
    appendGedcomLine(out, gedcom::kDestination, header.destination);
    appendGedcomLine(out, gedcom::kFile, header.fileName);
    appendGedcomLine(out, gedcom::kDate, header.date);
    out += kUtf8Declaration;
    return out;
}

std::string gedcomDate(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
    return text;
}

std::string todaysGedcomDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return gedcomDate(1970, 1, 1);
    return gedcomDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace gleaner
