#include "files/text_writer.hpp"

#include <fcntl.h>
#include <utility>

#include "files/host_fd.hpp"

namespace gleaner {

TextWriter::TextWriter(const std::filesystem::path& path)
    : fd_(hostfd::openScratch(path, O_WRONLY)), path_(path) {
    buffer_.reserve(kBufferSize);
}

TextWriter::~TextWriter() {
    // Best effort: a writer left without close() still keeps what was written to it.
    if (!fd_.isOpen()) return;
    try {
        flushBuffer();
    } catch (...) {}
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

void TextWriter::reserve(std::int64_t bytes) {
    if (bytes > written_) ::fallocate(fd_.get(), 0, 0, static_cast<off_t>(bytes));
}

void TextWriter::close() {
    if (!fd_.isOpen()) return;
    try {
        flushBuffer();
        if (hostfd::sizeOf(fd_.get(), path_) > written_)
            hostfd::truncateTo(fd_.get(), written_, path_);
    } catch (...) {
        fd_.reset();
        throw;
    }
    fd_.close(path_);
}

}  // namespace gleaner
