#include "gedcom/gedcom_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "files/replacement_file.hpp"
#include "gedcom/gedcom_append.hpp"
#include "gedcom/gedcom_format.hpp"
#include "gedcom/gedcom_individual.hpp"

namespace gleaner {

namespace {

// Writes the bytes at the end of the existing file in one go and syncs them. A failed write
// or sync cuts the file back, so no part of the bytes is left behind. Returns the file's
// length before.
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
    if (existed) return replacement.commit(target, &old);
    // A new file never goes over one that appeared since the set-up looked.
    UniqueFd made = replacement.commitNew(target);
    if (!made.isOpen()) throw FileError(ErrorKind::AccessError, target.string(), "was made by another program meanwhile");
    return made;
}

GedcomFilingUndo writeGedcomIndividual(const NamedPath& file, const Person& person, long long number,
                                       GedcomCharset charset) {
    GedcomFilingUndo undo{0, encodeGedcomText(buildGedcomIndividual(person, number), charset)};
    undo.lengthBefore = appendWhole(file, undo.appended);
    return undo;
}

bool takeBackGedcomFiling(const NamedPath& file, const GedcomFilingUndo& undo) {
    const UniqueFd fd = hostfd::openFile(file, O_RDWR);
    const auto appended = static_cast<std::int64_t>(undo.appended.size());
    if (hostfd::sizeOf(fd.get(), file) != undo.lengthBefore + appended) return false;
    std::string tail(undo.appended.size(), '\0');
    tail.resize(hostfd::readAt(fd.get(), tail.data(), tail.size(), undo.lengthBefore, file));
    if (tail != undo.appended) return false;
    hostfd::truncateTo(fd.get(), undo.lengthBefore, file);
    hostfd::syncFile(fd.get(), file);
    return true;
}

void writeGedcomTrailer(const std::filesystem::path& file) { appendWhole(file, gedcom::kTrailer); }

}  // namespace gleaner
