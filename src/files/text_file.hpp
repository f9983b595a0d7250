#pragma once
// Text files written line by line, with buffering, and the decoders that turn the bytes of a
// text file into the bytes its lines are cut from. Every failure throws FileError.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/unique_fd.hpp"

namespace gleaner {

// Turns the bytes of a text file into the bytes its lines are cut from, piece by piece as
// they are read.
class TextDecoder {
public:
    // Room the output of one call needs beyond the length of the bytes given.
    static constexpr std::size_t kExtraRoom = 8;

    virtual ~TextDecoder() = default;
    // Writes the decoded form of `bytes` to `out`, which has room for bytes.size() +
    // kExtraRoom bytes, and returns how many it wrote. What does not fit, and a sequence cut
    // off by the end of `bytes`, is kept for the next call; `last` says that no bytes follow
    // (it is given again until a call writes nothing).
    virtual std::size_t decode(std::string_view bytes, bool last, char* out) = 0;
    // True when bytes 0-127 given now would decode to themselves, so that a run of them may
    // be taken as it is without a call.
    virtual bool keepsAscii() const { return false; }
};

class TextWriter {
public:
    // CreateScratch: a new file, or an old one written over from its start, what is left of
    // it cut off at close() (a symbolic link of that name is replaced). The old file is never
    // cut to nothing first: ext4 would then put all of the new one on the disk at close.
    enum class Mode { Truncate, Append, CreateScratch };
    static constexpr std::size_t kBufferSize = 64 * 1024;

    TextWriter(const std::filesystem::path& path, Mode mode);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Writes the text and CR LF.
    void writeLine(std::string_view text);
    // Writes bytes as they are.
    void write(std::string_view bytes);
    // Writes what is buffered and puts it on the disk.
    void flushAndSync();
    // Writes what is buffered and closes; throws on a failed write.
    void close();

private:
    void flushBuffer();
    UniqueFd fd_;
    std::filesystem::path path_;
    bool cutAtClose_;
    std::int64_t written_ = 0;  // bytes written to the file so far
    std::string buffer_;
};

}  // namespace gleaner
