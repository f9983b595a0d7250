#include "load/unicode_chunks.hpp"

#include <algorithm>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"
#include "load/continuing_records.hpp"
#include "files/record_file.hpp"
#include "load/work_file_format.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kTrailerBytes = 16;
// A chunk's entries and the chunk itself take whole pages, so that every write of the text's
// own bytes starts and ends on a page boundary.
constexpr std::size_t kPage = 4096;

std::size_t wholePages(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }
// Where a chunk of `records` records has its data, from the start of the chunk.
std::size_t dataOffset(std::size_t records) { return wholePages(4 + 8 * records); }

// Numbers are stored little-endian, whatever the host.
void storeNumber(char* to, std::uint64_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) to[b] = static_cast<char>((value >> (8 * b)) & 0xFF);
}

void putNumber(std::string& to, std::uint64_t value, int bytes) {
    to.resize(to.size() + static_cast<std::size_t>(bytes));
    storeNumber(to.data() + to.size() - static_cast<std::size_t>(bytes), value, bytes);
}

std::uint64_t numberAt(const char* from, int bytes) {
    std::uint64_t value = 0;
    for (int b = bytes - 1; b >= 0; --b) value = value << 8 | static_cast<unsigned char>(from[b]);
    return value;
}

}  // namespace

void UnicodeChunk::start(std::string_view text) {
    head_.assign(4, '\0');
    records_ = 0;
    text_ = text;
    made_.clear();
    continuing_.clear();
}

void UnicodeChunk::addFromText(std::size_t offset, std::size_t length, bool continues) {
    if (continues) continuing_.push_back(static_cast<std::uint32_t>(records_));
    ++records_;
    putNumber(head_, offset, 4);
    putNumber(head_, length, 4);
}

void UnicodeChunk::add(std::string_view utf8, bool continues) {
    addFromText(text_.size() + made_.size(), utf8.size(), continues);
    made_.append(utf8);
}

std::size_t UnicodeChunk::bytes() const {
    return wholePages(dataOffset(records_) + text_.size() + made_.size());
}

std::array<std::string_view, 3> UnicodeChunk::parts() {
    const std::size_t total = bytes();
    storeNumber(head_.data(), records_, 4);
    head_.resize(dataOffset(records_), '\0');
    made_.resize(total - head_.size() - text_.size(), '\0');
    return {head_, text_, made_};
}

void UnicodeDirectory::enter(const UnicodeChunk& chunk) {
    for (const std::uint32_t slot : chunk.continuing()) continuing_.add(records_ + 1 + slot);
    putNumber(directory_, static_cast<std::uint64_t>(position_), 8);
    putNumber(directory_, static_cast<std::uint64_t>(records_ + 1), 8);
    records_ += static_cast<std::int64_t>(chunk.records());
    position_ += static_cast<std::int64_t>(chunk.bytes());
    ++chunks_;
}

std::string UnicodeDirectory::tail() const {
    std::string tail = directory_;
    putNumber(tail, static_cast<std::uint64_t>(chunks_), 8);
    putNumber(tail, static_cast<std::uint64_t>(records_), 8);
    return tail;
}

UnicodeRecordReader::UnicodeRecordReader(const RecordFile& file) {
    const std::int64_t length = file.byteLength();
    if (length < static_cast<std::int64_t>(kTrailerBytes)) return;
    char trailer[kTrailerBytes];
    file.readAt(trailer, kTrailerBytes, length - static_cast<std::int64_t>(kTrailerBytes));
    const auto chunks = static_cast<std::size_t>(numberAt(trailer, 8));
    records_ = static_cast<std::int64_t>(numberAt(trailer + 8, 8));
    std::string directory(chunks * 16, '\0');
    file.readAt(directory.data(), directory.size(),
                length - static_cast<std::int64_t>(kTrailerBytes + directory.size()));
    chunks_.reserve(chunks);
    for (std::size_t c = 0; c < chunks; ++c)
        chunks_.push_back({static_cast<std::int64_t>(numberAt(directory.data() + 16 * c, 8)),
                           static_cast<std::int64_t>(numberAt(directory.data() + 16 * c + 8, 8))});
}

void UnicodeRecordReader::readCells(const RecordFile& file, std::int64_t first, char32_t* out,
                                    std::size_t records) const {
    std::string entries, data;
    while (records > 0) {
        const auto chunk =
            std::upper_bound(chunks_.begin(), chunks_.end(), first,
                             [](std::int64_t r, const Place& p) { return r < p.first; }) -
            1;
        const std::int64_t next = chunk + 1 == chunks_.end() ? records_ + 1 : (chunk + 1)->first;
        const auto count = static_cast<std::size_t>(next - chunk->first);
        const auto slot = static_cast<std::size_t>(first - chunk->first);
        const std::size_t here = std::min(records, count - slot);
        entries.resize(8 * here);
        file.readAt(entries.data(), entries.size(),
                    chunk->position + 4 + static_cast<std::int64_t>(8 * slot));
        std::uint64_t from = UINT64_MAX, to = 0;
        for (std::size_t i = 0; i < here; ++i) {
            const std::uint64_t offset = numberAt(entries.data() + 8 * i, 4);
            from = std::min(from, offset);
            to = std::max(to, offset + numberAt(entries.data() + 8 * i + 4, 4));
        }
        data.resize(to - from);
        file.readAt(data.data(), data.size(),
                    chunk->position + static_cast<std::int64_t>(dataOffset(count) + from));
        for (std::size_t i = 0; i < here; ++i, out += kWorkRecordLength) {
            const std::uint64_t offset = numberAt(entries.data() + 8 * i, 4);
            const std::uint64_t bytes = numberAt(entries.data() + 8 * i + 4, 4);
            cellsOfRecord(std::string_view(data).substr(offset - from, bytes), out);
        }
        records -= here;
        first += static_cast<std::int64_t>(here);
    }
}

void cellsOfRecord(std::string_view utf8, char32_t* cells) {
    std::size_t cell = 0;
    for (std::size_t at = 0; at < utf8.size() && cell < kWorkRecordLength;) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            cells[cell++] = byte;
            ++at;
            continue;
        }
        const DecodedCharacter d = decodeUtf8At(utf8, at);
        at += d.length;
        cells[cell++] = d.codePoint;
        if (isWide(d.codePoint) && cell < kWorkRecordLength) cells[cell++] = kRightHalfCell;
    }
    std::fill(cells + cell, cells + kWorkRecordLength, U' ');
}

}  // namespace gleaner
