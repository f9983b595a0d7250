#include "files/text_file.hpp"

#include <algorithm>
#include <fcntl.h>
#include <stdexcept>
#include <utility>

#include "files/host_fd.hpp"

namespace gleaner {

namespace {

constexpr char kEndOfText = 26;

bool endsLineOrText(char c) { return c == '\r' || c == '\n' || c == kEndOfText; }

int openTextWriter(const std::filesystem::path& path, TextWriter::Mode mode) {
    switch (mode) {
    case TextWriter::Mode::Truncate:
        return hostfd::openFile(path, O_WRONLY | O_CREAT | O_TRUNC);
    case TextWriter::Mode::Append:
        return hostfd::openFile(path, O_WRONLY | O_CREAT | O_APPEND);
    case TextWriter::Mode::CreateScratch:
        return hostfd::openScratch(path, O_WRONLY);
    }
    throw std::invalid_argument("unknown text writer mode");
}

}  // namespace

TextReader::TextReader(const std::filesystem::path& path)
    : fd_(hostfd::openFile(path, O_RDONLY)), path_(path), buffer_(kBufferSize) {}

TextReader::~TextReader() { hostfd::closeQuietly(fd_); }

bool TextReader::fill() {
    if (eof_) return false;
    pos_ = end_ = 0;
    end_ = hostfd::readSome(fd_, buffer_.data(), buffer_.size(), path_);
    if (end_ == 0) eof_ = true;
    return end_ > 0;
}

bool TextReader::nextLine(std::string& line, std::size_t keep) {
    line.clear();
    bool started = false;  // a byte of this line, or its line end, has been seen
    for (;;) {
        if (pos_ == end_ && !fill()) return started;

        const char* begin = buffer_.data() + pos_;
        const char* stop = buffer_.data() + end_;
        const char* found = std::find_if(begin, stop, endsLineOrText);
        const auto length = static_cast<std::size_t>(found - begin);
        if (line.size() < keep) line.append(begin, std::min(length, keep - line.size()));
        started = started || length > 0;
        pos_ += length;
        if (found == stop) continue;

        if (*found == kEndOfText) {
            // Nothing after it belongs to the text.
            eof_ = true;
            pos_ = end_;
            return started;
        }
        ++pos_;
        if (*found == '\r') {
            // A CR LF pair is one line end, even when the LF starts the next buffer.
            if (pos_ == end_) fill();
            if (pos_ < end_ && buffer_[pos_] == '\n') ++pos_;
        }
        return true;
    }
}

void TextReader::close() {
    if (fd_ < 0) return;
    eof_ = true;
    pos_ = end_ = 0;
    hostfd::closeFile(std::exchange(fd_, -1), path_);
}

TextWriter::TextWriter(const std::filesystem::path& path, Mode mode)
    : fd_(openTextWriter(path, mode)), path_(path) {
    buffer_.reserve(kBufferSize);
}

TextWriter::~TextWriter() {
    // Best effort: a writer left without close() still keeps what was written to it.
    if (fd_ < 0) return;
    try {
        flushBuffer();
    } catch (...) {
    }
    hostfd::closeQuietly(fd_);
}

void TextWriter::write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kBufferSize) flushBuffer();
    if (bytes.size() >= kBufferSize) {
        hostfd::writeAll(fd_, bytes, -1, path_);
    } else {
        buffer_.append(bytes);
    }
}

void TextWriter::writeLine(std::string_view text) {
    write(text);
    write("\r\n");
}

void TextWriter::flushBuffer() {
    if (buffer_.empty()) return;
    try {
        hostfd::writeAll(fd_, buffer_, -1, path_);
    } catch (...) {
        buffer_.clear();  // reported once; these bytes are not tried again later
        throw;
    }
    buffer_.clear();
}

void TextWriter::flushAndSync() {
    flushBuffer();
    hostfd::syncFile(fd_, path_);
}

void TextWriter::close() {
    if (fd_ < 0) return;
    try {
        flushBuffer();
    } catch (...) {
        hostfd::closeQuietly(std::exchange(fd_, -1));
        throw;
    }
    hostfd::closeFile(std::exchange(fd_, -1), path_);
}

}  // namespace gleaner
