#include "files/text_file.hpp"

#include <fcntl.h>
#include <stdexcept>
#include <utility>

#include "files/host_fd.hpp"

namespace gleaner {

namespace {

UniqueFd openTextWriter(const std::filesystem::path& path, TextWriter::Mode mode) {
    switch (mode) {
    case TextWriter::Mode::Truncate:
        return hostfd::openFile(path, O_WRONLY | O_CREAT | O_TRUNC);
    case TextWriter::Mode::Append:
        return hostfd::openFile(path, O_WRONLY | O_CREAT | O_APPEND);
    case TextWriter::Mode::CreateScratch:
        return hostfd::openScratch(path, O_WRONLY, hostfd::OldBytes::Kept);
    }
    throw std::invalid_argument("unknown text writer mode");
}

}  // namespace

TextWriter::TextWriter(const std::filesystem::path& path, Mode mode)
    : fd_(openTextWriter(path, mode)), path_(path), cutAtClose_(mode == Mode::CreateScratch) {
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
        written_ += static_cast<std::int64_t>(bytes.size());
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
    written_ += static_cast<std::int64_t>(buffer_.size());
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
        if (cutAtClose_ && hostfd::sizeOf(fd_.get(), path_) > written_) hostfd::truncateTo(fd_.get(), written_, path_);
    } catch (...) {
        fd_.reset();
        throw;
    }
    fd_.close(path_);
}

}  // namespace gleaner
