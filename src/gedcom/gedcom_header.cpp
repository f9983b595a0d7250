#include "gedcom/gedcom_header.hpp"

#include <cstdio>
#include <ctime>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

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
    appendGedcomLine(out, "1 GEDC");
    appendGedcomLine(out, "2 VERS 5.5.1");
    appendGedcomLine(out, "2 FORM LINEAGE-LINKED");
    appendGedcomLine(out, "1 SUBM @U1@");
    appendGedcomLine(out, "0 @U1@ SUBM");
    appendGedcomLine(out, "1 NAME ",
                     header.submitter.empty() ? std::string_view("Unknown") : header.submitter);
    return out;
}

std::string systemUserName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr)
        return {};
    // The full name when the database gives one, else the login name.
    std::string_view full = found->pw_gecos != nullptr ? found->pw_gecos : "";
    full = full.substr(0, full.find(','));
    return std::string(full.empty() ? std::string_view(found->pw_name) : full);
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
