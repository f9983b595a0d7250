#include "load/unicode_records.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "charset/unicode_text.hpp"
#include "files/text_writer.hpp"
#include "load/work_file_format.hpp"

namespace gleaner {

namespace {
constexpr std::size_t kWriteAt = 1 << 20;  // bytes gathered before a write
}

UnicodeRecords::UnicodeRecords(TextWriter& out, std::vector<std::int64_t>& continuing)
    : out_(out), continuing_(continuing) {
    cells_.reserve(kWorkRecordLength + 1);
    bytes_.reserve(kWriteAt + kUnicodeRecordBytes);
}

void UnicodeRecords::put(bool continues) {
    ++records_;
    if (continues) continuing_.push_back(records_);
    cells_.resize(kWorkRecordLength, U' ');
    const std::size_t at = bytes_.size();
    bytes_.resize(at + kUnicodeRecordBytes);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes_.data() + at, cells_.data(), kUnicodeRecordBytes);
    } else {
        for (std::size_t i = 0; i < kWorkRecordLength; ++i)
            for (std::size_t b = 0; b < kUnicodeCellBytes; ++b)
                bytes_[at + i * kUnicodeCellBytes + b] =
                    static_cast<char>((cells_[i] >> (8 * b)) & 0xFF);
    }
    cells_.clear();
    if (bytes_.size() >= kWriteAt) flush();
}

void UnicodeRecords::addLine(std::u32string_view line) {
    if (!isFormC(line)) {
        composed_ = formCOf(line);
        line = composed_;
    }
    int pieces = 0;
    for (std::size_t at = 0; at < line.size();) {
        // What fills the record, taken whole while no character of it is wide (none below
        // U+1100 is); else one character at a time.
        const std::u32string_view part = line.substr(at, kWorkRecordLength - cells_.size());
        if (std::all_of(part.begin(), part.end(), [](char32_t c) { return c < 0x1100; })) {
            cells_.append(part);
            at += part.size();
        } else {
            const char32_t c = line[at++];
            cells_.push_back(c);
            if (isWide(c) && cells_.size() < kWorkRecordLength) cells_.push_back(kRightHalfCell);
        }
        if (cells_.size() >= kWorkRecordLength) put(pieces++ > 0);
    }
    if (!cells_.empty() || pieces == 0) put(pieces > 0);
}

void UnicodeRecords::flush() {
    out_.write(bytes_);
    bytes_.clear();
}

}  // namespace gleaner
