#pragma once
// A scratch text file written with buffering: a new file, or an old one written over from its
// start, what is left of it cut off at close() (a symbolic link of that name is replaced). The
// old file is never cut to nothing first: ext4 would then put all of the new one on the disk at
// close. Every failure throws FileError.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/unique_fd.hpp"

namespace gleaner {

class TextWriter {
public:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    explicit TextWriter(const std::filesystem::path& path);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Writes bytes as they are.
    void write(std::string_view bytes);
    // Sets room aside on the disk for the file's first `bytes` bytes where the file system can,
    // so that writing them need not find room as it goes; close() cuts off what was not
    // written. A failure is no error here: the writes report it.
    void reserve(std::int64_t bytes);
    // Writes what is buffered, cuts off what is left of an old file and closes; throws on a
    // failed write.
    void close();

private:
    void flushBuffer();
    UniqueFd fd_;
    std::filesystem::path path_;
    std::int64_t written_ = 0;  // bytes written to the file so far
    std::string buffer_;
};

}  // namespace gleaner
