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

bool endsWithTrailer(int fd, std::int64_t size, const NamedPath& file) {
    const std::string_view trailer = gedcom::kTrailer;
    if (size < static_cast<std::int64_t>(trailer.size())) return false;
    std::string tail(trailer.size(), '\0');
    return hostfd::readAt(fd, tail.data(), tail.size(),
                          size - static_cast<std::int64_t>(tail.size()), file) == tail.size() &&
           tail == trailer;
}

// Writes the records in place of the trailer that ends the file, and the trailer after them,
// in one write, and syncs them (invariant 2). A file that does not end with the trailer gets
// both at its end. A failed write or sync puts the old length and trailer back, so no part of
// the records is left behind. Returns where the records begin.
std::int64_t writeBeforeTrailer(const NamedPath& file, std::string_view records) {
    const UniqueFd fd = hostfd::openFile(file, O_RDWR);
    const std::int64_t size = hostfd::sizeOf(fd.get(), file);
    const bool trailed = endsWithTrailer(fd.get(), size, file);
    const std::int64_t at =
        trailed ? size - static_cast<std::int64_t>(gedcom::kTrailer.size()) : size;
    try {
        hostfd::writeAll(fd.get(), std::string(records) + std::string(gedcom::kTrailer), at, file);
        hostfd::syncFile(fd.get(), file);
    } catch (...) {
        if (::ftruncate(fd.get(), static_cast<off_t>(size)) == 0) {
            if (trailed)
                (void)::pwrite(fd.get(), gedcom::kTrailer.data(), gedcom::kTrailer.size(), at);
            ::fsync(fd.get());
        }
        throw;
    }
    // The records are on the disk: a failing close cannot take them back.
    return at;
}

}  // namespace

UniqueFd writeGedcomHeader(const std::filesystem::path& file, const GedcomHeader& header) {
    const std::filesystem::path target = linkTarget(file);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    ReplacementFile replacement(target.parent_path(), kGedcomTemporaryPrefix);
    replacement.write(buildGedcomHeader(header));
    replacement.write(gedcom::kTrailer);
    return replacement.commit(target, existed ? &old : nullptr);
}

void writeGedcomIndividual(const NamedPath& file, const Person& person, long long number,
                           GedcomCharset charset) {
    writeBeforeTrailer(file, encodeGedcomText(buildGedcomIndividual(person, number), charset));
}

std::vector<std::int64_t> appendGedcomRecords(const NamedPath& file,
                                              const std::vector<std::string>& records,
                                              GedcomCharset charset) {
    std::string bytes;
    std::vector<std::int64_t> ends;
    for (const std::string& record : records) {
        bytes += encodeGedcomText(record, charset);
        ends.push_back(static_cast<std::int64_t>(bytes.size()));
    }
    const std::int64_t before = writeBeforeTrailer(file, bytes);
    for (std::int64_t& end : ends) end += before;
    return ends;
}

void writeGedcomTrailer(const std::filesystem::path& file,
                        const std::vector<MissingLinks>& missing) {
    if (!missing.empty()) {
        insertGedcomLinks(file, missing);
        return;
    }
    const UniqueFd fd = hostfd::openFile(file, O_RDWR);
    const std::int64_t size = hostfd::sizeOf(fd.get(), file);
    if (endsWithTrailer(fd.get(), size, file)) return;
    hostfd::writeAll(fd.get(), gedcom::kTrailer, size, file);
    hostfd::syncFile(fd.get(), file);
}

}  // namespace gleaner
