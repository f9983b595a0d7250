#include "files/text_file.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <utility>

#include "files/host_fd.hpp"

namespace gleaner {

namespace {

constexpr char kEndOfText = 26;

bool endsLineOrText(char c) { return c == '\r' || c == '\n' || c == kEndOfText; }

// 0x80 in every byte of the word that is 0, and nothing elsewhere.
constexpr std::uint64_t zeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

// The first byte in [begin, end) that ends a line or the text, or end. The bytes are taken
// eight at a time: the line ends and the end-of-text byte are all below 32, so a word with no
// byte below 32 (most words of a text) is passed over with one test, and in a word that has
// one the first line end is found from the bits of the word rather than byte by byte.
const char* findLineEnd(const char* begin, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const char* p = begin;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (((word - kOnes * 32) & ~word & kHighBits) == 0) continue;
        const std::uint64_t ends = zeroBytes(word ^ (kOnes * '\r')) |
                                   zeroBytes(word ^ (kOnes * '\n')) |
                                   zeroBytes(word ^ (kOnes * kEndOfText));
        if (ends == 0) continue;
        // The first byte in memory is the lowest one on a little-endian host.
        const int bit = std::endian::native == std::endian::little ? std::countr_zero(ends)
                                                                   : std::countl_zero(ends);
        return p + bit / 8;
    }
    for (; p != end; ++p) {
        if (endsLineOrText(*p)) return p;
    }
    return end;
}

UniqueFd openTextWriter(const std::filesystem::path& path, TextWriter::Mode mode) {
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

TextReader::TextReader(const std::filesystem::path& path, TextDecoder* decoder)
    : fd_(hostfd::openFile(path, O_RDONLY)), path_(path), decoder_(decoder),
      raw_(decoder ? kBufferSize : 0), buffer_(kBufferSize + (decoder ? TextDecoder::kExtraRoom : 0)) {}

TextReader::~TextReader() = default;

bool TextReader::fill() {
    if (eof_) return false;
    pos_ = end_ = 0;
    if (!decoder_) {
        end_ = hostfd::readSome(fd_.get(), buffer_.data(), buffer_.size(), path_);
        bytesRead_ += end_;
    } else {
        // A read may decode to nothing yet (a sequence cut off at its end): read on.
        for (;;) {
            const std::size_t got = hostfd::readSome(fd_.get(), raw_.data(), raw_.size(), path_);
            bytesRead_ += got;
            end_ = decoder_->decode(std::string_view(raw_.data(), got), got == 0, buffer_.data());
            if (end_ > 0 || got == 0) break;
        }
    }
    if (end_ == 0) eof_ = true;
    return end_ > 0;
}

bool TextReader::nextLine(std::string_view& line, std::size_t most, bool& continued) {
    // The line is handed out as a view into the buffer when it lies there whole; a line that
    // runs on into the next buffer, or whose CR must be checked for a following LF there, is
    // gathered in spill_ first.
    continued = std::exchange(midLine_, false);
    spill_.clear();
    bool spilled = false;
    bool started = continued;  // a byte of this line, or its line end, has been seen
    for (;;) {
        if (pos_ == end_ && !fill()) {
            line = spilled ? std::string_view(spill_) : std::string_view();
            return started;
        }
        const char* begin = buffer_.data() + pos_;
        const char* stop = buffer_.data() + end_;
        const std::size_t room = most - spill_.size();
        const char* limit = static_cast<std::size_t>(stop - begin) > room ? begin + room : stop;
        const char* found = findLineEnd(begin, limit);
        const auto length = static_cast<std::size_t>(found - begin);
        started = started || length > 0;
        pos_ += length;
        if (found == stop) {
            spill_.append(begin, length);
            spilled = true;
            continue;
        }
        if (found == limit && !endsLineOrText(*found)) {
            // The piece is full and the line goes on.
            if (spilled) spill_.append(begin, length);
            line = spilled ? std::string_view(spill_) : std::string_view(begin, length);
            midLine_ = true;
            return true;
        }

        const char ending = *found;
        ++pos_;
        // A CR LF pair is one line end, even when the LF starts the next buffer; that fill
        // overwrites this buffer, so the line is kept aside first.
        const bool crAtBufferEnd = ending == '\r' && pos_ == end_;
        if (spilled || crAtBufferEnd) {
            spill_.append(begin, length);
            spilled = true;
        }
        if (crAtBufferEnd) fill();
        line = spilled ? std::string_view(spill_) : std::string_view(begin, length);
        if (ending == kEndOfText) {
            // Nothing after it belongs to the text.
            eof_ = true;
            pos_ = end_;
            return started;
        }
        if (ending == '\r' && pos_ < end_ && buffer_[pos_] == '\n') ++pos_;
        return true;
    }
}

std::uint64_t TextReader::byteLength() const {
    return static_cast<std::uint64_t>(hostfd::sizeOf(fd_.get(), path_));
}

void TextReader::close() {
    if (!fd_.isOpen()) return;
    eof_ = true;
    pos_ = end_ = 0;
    fd_.close(path_);
}

TextWriter::TextWriter(const std::filesystem::path& path, Mode mode)
    : fd_(openTextWriter(path, mode)), path_(path) {
    buffer_.reserve(kBufferSize);
}

TextWriter::~TextWriter() {
    // Best effort: a writer left without close() still keeps what was written to it.
    if (!fd_.isOpen()) return;
    try {
        flushBuffer();
    } catch (...) {
    }
}

void TextWriter::write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kBufferSize) flushBuffer();
    if (bytes.size() >= kBufferSize) {
        hostfd::writeAll(fd_.get(), bytes, -1, path_);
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
        hostfd::writeAll(fd_.get(), buffer_, -1, path_);
    } catch (...) {
        buffer_.clear();  // reported once; these bytes are not tried again later
        throw;
    }
    buffer_.clear();
}

void TextWriter::flushAndSync() {
    flushBuffer();
    hostfd::syncFile(fd_.get(), path_);
}

void TextWriter::close() {
    if (!fd_.isOpen()) return;
    try {
        flushBuffer();
    } catch (...) {
        fd_.reset();
        throw;
    }
    fd_.close(path_);
}

}  // namespace gleaner
