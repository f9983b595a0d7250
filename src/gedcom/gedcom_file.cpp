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
// the records is left behind. Returns what undoes the write.
GedcomFilingUndo writeBeforeTrailer(const NamedPath& file, std::string_view records) {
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
    return GedcomFilingUndo{at, std::string(records) + std::string(gedcom::kTrailer),
                            trailed ? std::string(gedcom::kTrailer) : std::string()};
}

}  // namespace

UniqueFd writeGedcomHeader(const std::filesystem::path& file, const GedcomHeader& header) {
    const std::filesystem::path target = linkTarget(file);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    ReplacementFile replacement(target.parent_path(), kGedcomTemporaryPrefix);
    replacement.write(buildGedcomHeader(header));
    replacement.write(gedcom::kTrailer);
    if (existed) return replacement.commit(target, &old);
    // A new file never goes over one that appeared since the set-up looked.
    UniqueFd made = replacement.commitNew(target);
    if (!made.isOpen())
        throw FileError(ErrorKind::AccessError, target.string(),
                        "was made by another program meanwhile");
    return made;
}

GedcomFilingUndo writeGedcomIndividual(const NamedPath& file, const Person& person,
                                       long long number, GedcomCharset charset) {
    return appendGedcomRecords(file, {buildGedcomIndividual(person, number)}, charset).undo;
}

bool takeBackGedcomFiling(const NamedPath& file, const GedcomFilingUndo& undo, UniqueFd& lock) {
    const UniqueFd fd = hostfd::openFile(file, O_RDWR);
    const auto appended = static_cast<std::int64_t>(undo.appended.size());
    if (hostfd::sizeOf(fd.get(), file) != undo.lengthBefore + appended) return false;
    std::string tail(undo.appended.size(), '\0');
    tail.resize(hostfd::readAt(fd.get(), tail.data(), tail.size(), undo.lengthBefore, file));
    if (tail != undo.appended) return false;
    if (undo.replaced.empty()) {
        // The records were added at the end: one cut takes them off, so a kill leaves the
        // file as it was before the take-back or after it.
        hostfd::truncateTo(fd.get(), undo.lengthBefore, file);
        hostfd::syncFile(fd.get(), file);
        return true;
    }
    // The records stand where the trailer stood (invariant 2): the file as it was before them
    // is built beside it and renamed over it (invariant 4), so it is whole before or after at
    // every instant; the new file takes the lock.
    struct stat old {};
    if (::fstat(fd.get(), &old) != 0) throwHostError(errno, file);
    const std::filesystem::path target = linkTarget(file.host);
    ReplacementFile replacement(target.parent_path(), kGedcomTemporaryPrefix);
    std::string chunk(std::size_t{1} << 20, '\0');
    for (std::int64_t at = 0; at < undo.lengthBefore;) {
        const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(
            undo.lengthBefore - at, static_cast<std::int64_t>(chunk.size())));
        const std::size_t got = hostfd::readAt(fd.get(), chunk.data(), wanted, at, file);
        if (got == 0) throwHostError(EIO, file);  // the file shrank under the lock: it cannot
        replacement.write(std::string_view(chunk.data(), got));
        at += static_cast<std::int64_t>(got);
    }
    replacement.write(undo.replaced);
    lock = replacement.commit(NamedPath(target, file.shown), &old);
    return true;
}

GedcomRecordsWritten appendGedcomRecords(const NamedPath& file,
                                         const std::vector<std::string>& records,
                                         GedcomCharset charset) {
    std::string bytes;
    GedcomRecordsWritten written;
    for (const std::string& record : records) {
        bytes += encodeGedcomText(record, charset);
        written.ends.push_back(static_cast<std::int64_t>(bytes.size()));
    }
    written.undo = writeBeforeTrailer(file, bytes);
    for (std::int64_t& end : written.ends) end += written.undo.lengthBefore;
    return written;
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
