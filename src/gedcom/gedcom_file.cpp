#include "gedcom/gedcom_file.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "files/replacement_file.hpp"
#include "gedcom/gedcom_append.hpp"
#include "gedcom/gedcom_links.hpp"
#include "gedcom/gedcom_format.hpp"
#include "gedcom/gedcom_individual.hpp"

namespace gleaner {

namespace {

// Writes the bytes at the end of the existing file in one go and syncs them. A failed write
// or sync cuts the file back, so no part of the bytes is left behind.
std::int64_t appendWhole(const NamedPath& file, std::string_view bytes) {
    const UniqueFd fd = hostfd::openFile(file, O_WRONLY | O_APPEND);
    std::int64_t before = -1;
    try {
        before = hostfd::sizeOf(fd.get(), file);
        hostfd::writeAll(fd.get(), bytes, -1, file);
        hostfd::syncFile(fd.get(), file);
    } catch (...) {
        if (before >= 0 && ::ftruncate(fd.get(), static_cast<off_t>(before)) == 0) ::fsync(fd.get());
        throw;
    }
    // The bytes are on the disk: a failing close cannot take them back.
    return before;
}

}  // namespace

UniqueFd writeGedcomHeader(const std::filesystem::path& file, const GedcomHeader& header) {
    const std::filesystem::path target = linkTarget(file);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    ReplacementFile replacement(target.parent_path(), kGedcomTemporaryPrefix);
    replacement.write(buildGedcomHeader(header));
    return replacement.commit(target, existed ? &old : nullptr);
}

void writeGedcomIndividual(const NamedPath& file, const Person& person, long long number,
                           GedcomCharset charset) {
    appendWhole(file, encodeGedcomText(buildGedcomIndividual(person, number), charset));
}

std::vector<std::int64_t> appendGedcomRecords(const NamedPath& file, const std::vector<std::string>& records,
                                              GedcomCharset charset) {
    std::string bytes;
    std::vector<std::int64_t> ends;
    for (const std::string& record : records) {
        bytes += encodeGedcomText(record, charset);
        ends.push_back(static_cast<std::int64_t>(bytes.size()));
    }
    const std::int64_t before = appendWhole(file, bytes);
    for (std::int64_t& end : ends) end += before;
    return ends;
}

void writeGedcomTrailer(const std::filesystem::path& file, const std::vector<MissingLinks>& missing) {
    if (missing.empty()) {
        appendWhole(file, gedcom::kTrailer);
        return;
    }
    insertGedcomLinks(file, missing, WithTrailer::Yes);
}

}  // namespace gleaner
