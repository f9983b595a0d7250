#include "gedcom/gedcom_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "files/host_fd.hpp"
#include "gedcom/gedcom_individual.hpp"

namespace gleaner {

namespace {

// Writes the bytes at the end of the existing file in one go and syncs them. A failed write
// or sync cuts the file back, so no part of the bytes is left behind.
void appendWhole(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = hostfd::openFile(file, O_WRONLY | O_APPEND);
    std::int64_t before = -1;
    try {
        before = hostfd::sizeOf(fd, file);
        hostfd::writeAll(fd, bytes, -1, file);
        hostfd::syncFile(fd, file);
    } catch (...) {
        if (before >= 0 && ::ftruncate(fd, static_cast<off_t>(before)) == 0) ::fsync(fd);
        hostfd::closeQuietly(fd);
        throw;
    }
    // The bytes are on the disk: a failing close cannot take them back.
    hostfd::closeQuietly(fd);
}

}  // namespace

void writeGedcomHeader(const std::filesystem::path& file, const GedcomHeader& header) {
    const int fd = hostfd::openFile(file, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        hostfd::writeAll(fd, buildGedcomHeader(header), -1, file);
        hostfd::syncFile(fd, file);
    } catch (...) {
        hostfd::closeQuietly(fd);
        throw;
    }
    hostfd::closeFile(fd, file);
}

void writeGedcomIndividual(const std::filesystem::path& file, const Person& person, long long number,
                           GedcomCharset charset) {
    appendWhole(file, encodeGedcomText(buildGedcomIndividual(person, number), charset));
}

void writeGedcomTrailer(const std::filesystem::path& file) { appendWhole(file, "0 TRLR\r\n"); }

}  // namespace gleaner
