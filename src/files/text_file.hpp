#pragma once
// Text files read and written line by line, with buffering. A line ends at CR LF, LF alone or
// CR alone; a byte 26 ends the text. Every failure throws FileError.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gleaner {

class TextReader {
public:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    explicit TextReader(const std::filesystem::path& path);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // The next line without its line end, at most `keep` bytes of it; the rest of the line is
    // skipped (memory stays bounded). The view holds until the next call. False at the end of
    // the text.
    bool nextLine(std::string_view& line, std::size_t keep = std::string::npos);
    void close();

private:
    bool fill();
    int fd_ = -1;
    std::filesystem::path path_;
    std::vector<char> buffer_;
    std::string spill_;  // a line that does not lie whole in the buffer
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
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
    int fd_ = -1;
    std::filesystem::path path_;
    std::string buffer_;
};

}  // namespace gleaner
