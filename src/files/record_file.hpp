#pragma once
// A disk file of fixed-length records numbered from 1: record n occupies bytes
// (n - 1) * L to n * L - 1. Reading beyond the end gives NUL bytes; writing beyond the end
// extends the file. Every failure throws FileError.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/unique_fd.hpp"

namespace gleaner {

class RecordFile {
public:
    enum class Mode {
        OpenOrCreate,  // open; create an empty file when none exists
        ReadOnly,      // open an existing file for reading
    };

    RecordFile() = default;
    RecordFile(const NamedPath& path, std::size_t recordLength, Mode mode);

    bool isOpen() const { return fd_.isOpen(); }
    std::size_t recordLength() const { return length_; }
    const std::filesystem::path& path() const { return path_.host; }

    // Record n (n >= 1), exactly recordLength bytes; NUL bytes past the end of the file.
    std::string read(std::int64_t n) const;
    // Records first.. into `out` (a whole number of records long); returns the bytes read,
    // short only at the end of the file.
    std::size_t readRecords(std::int64_t first, char* out, std::size_t bytes) const;
    // Bytes from a byte offset into `out`; returns the bytes read, short only at the end.
    std::size_t readAt(char* out, std::size_t bytes, std::int64_t offset) const;
    // Writes record n; the data is padded with NUL or cut to recordLength.
    void write(std::int64_t n, std::string_view data);
    // Cuts the file to a length in bytes.
    void cutTo(std::int64_t bytes);
    // Length of the file in bytes, and the number of whole records in it.
    std::int64_t byteLength() const;
    std::int64_t records() const { return byteLength() / static_cast<std::int64_t>(length_); }
    // Puts the data on the disk.
    void sync();
    void close();

private:
    UniqueFd fd_;
    std::size_t length_ = 0;
    NamedPath path_;
};

// Removes a file; a symbolic link of that name is removed itself, never its target.
void deleteFile(const std::filesystem::path& path);
// True when the name exists as a regular file (or a link to one).
bool fileExists(const std::filesystem::path& path);

}  // namespace gleaner
