#pragma once
// Text files read and written line by line, with buffering. A line ends at CR LF, LF alone or
// CR alone; a byte 26 ends the text. Every failure throws FileError.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
};

class TextReader {
public:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    // Without a decoder the lines are the file's own bytes.
    explicit TextReader(const std::filesystem::path& path, TextDecoder* decoder = nullptr);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // The next line without its line end. A line longer than `most` bytes comes in pieces of
    // `most` bytes, and a last piece with the rest (memory stays bounded); `continued` tells
    // whether this piece goes on from the previous one. The view holds until the next call.
    // False at the end of the text.
    bool nextLine(std::string_view& line, std::size_t most, bool& continued);
    bool nextLine(std::string_view& line) {
        bool continued = false;
        return nextLine(line, std::string::npos, continued);
    }
    void close();

    // Bytes taken from the file so far (a buffer at a time), and the file's length now.
    std::uint64_t bytesRead() const { return bytesRead_; }
    std::uint64_t byteLength() const;

private:
    bool fill();
    UniqueFd fd_;
    std::filesystem::path path_;
    TextDecoder* decoder_;
    std::vector<char> raw_;     // the bytes as read, when they are decoded into buffer_
    std::vector<char> buffer_;
    std::string spill_;  // a line that does not lie whole in the buffer
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t bytesRead_ = 0;
    bool eof_ = false;
    bool midLine_ = false;  // the last piece was cut off inside its line
};

class TextWriter {
public:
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
    std::string buffer_;
};

}  // namespace gleaner
