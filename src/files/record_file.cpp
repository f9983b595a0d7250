#include "files/record_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"

namespace gleaner {

namespace {

UniqueFd openRecordFile(const NamedPath& path, RecordFile::Mode mode) {
    switch (mode) {
    case RecordFile::Mode::OpenOrCreate: return hostfd::openFile(path, O_RDWR | O_CREAT);
    case RecordFile::Mode::ReadOnly: return hostfd::openFile(path, O_RDONLY);
    }
    throw std::invalid_argument("unknown record file mode");
}

// Byte offset of record n; numbers below 1 or beyond the host's file offsets are a
// caller's mistake.
std::int64_t recordOffset(std::int64_t n, std::size_t length) {
    const auto recordBytes = static_cast<std::int64_t>(length);
    if (n < 1 || n > std::numeric_limits<std::int64_t>::max() / recordBytes) {
        throw std::out_of_range("record number out of range");
    }
    return (n - 1) * recordBytes;
}

}  // namespace

RecordFile::RecordFile(const NamedPath& path, std::size_t recordLength, Mode mode)
    : length_(recordLength), path_(path) {
    if (recordLength == 0) throw std::invalid_argument("record length must be at least 1");
    fd_ = openRecordFile(path, mode);
}

std::string RecordFile::read(std::int64_t n) const {
    const std::int64_t offset = recordOffset(n, length_);
    std::string record(length_, '\0');
    hostfd::readAt(fd_.get(), record.data(), length_, offset, path_);  // a short read leaves NULs
    return record;
}

std::size_t RecordFile::readRecords(std::int64_t first, char* out, std::size_t bytes) const {
    return readAt(out, bytes, recordOffset(first, length_));
}

std::size_t RecordFile::readAt(char* out, std::size_t bytes, std::int64_t offset) const {
    return hostfd::readAt(fd_.get(), out, bytes, offset, path_);
}

void RecordFile::write(std::int64_t n, std::string_view data) {
    const std::int64_t offset = recordOffset(n, length_);
    std::string record(data.substr(0, length_));
    record.resize(length_, '\0');
    hostfd::writeAll(fd_.get(), record, offset, path_);
}

void RecordFile::cutTo(std::int64_t bytes) { hostfd::truncateTo(fd_.get(), bytes, path_); }

std::int64_t RecordFile::byteLength() const { return hostfd::sizeOf(fd_.get(), path_); }

void RecordFile::sync() { hostfd::syncFile(fd_.get(), path_); }

void RecordFile::close() { fd_.close(path_); }

void deleteFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) throwHostError(errno, path);
}

bool fileExists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace gleaner
