#include "load/unicode_records.hpp"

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
    for (char32_t cell : cells_) {
        const auto value = static_cast<std::uint32_t>(cell);
        const char le[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                            static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
        bytes_.append(le, 4);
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
    for (char32_t c : line) {
        const bool wide = kindOf(c) == CharacterKind::Wide;
        cells_.push_back(c);
        if (wide && cells_.size() < kWorkRecordLength) cells_.push_back(kRightHalfCell);
        if (cells_.size() >= kWorkRecordLength) put(pieces++ > 0);
    }
    if (!cells_.empty() || pieces == 0) put(pieces > 0);
}

void UnicodeRecords::flush() {
    out_.write(bytes_);
    bytes_.clear();
}

}  // namespace gleaner
