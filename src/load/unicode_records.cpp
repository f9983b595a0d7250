#include "load/unicode_records.hpp"

#include <algorithm>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"
#include "load/unicode_chunks.hpp"
#include "load/work_file_format.hpp"

namespace gleaner {

void UnicodeRecords::put(UnicodeChunk& chunk, bool continues) {
    bytes_.clear();
    for (const char32_t c : cells_)
        if (c != kRightHalfCell) appendUtf8(bytes_, c);
    chunk.add(bytes_, continues);
    cells_.clear();
}

void UnicodeRecords::addLine(std::u32string_view line, UnicodeChunk& chunk) {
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
        if (cells_.size() >= kWorkRecordLength) put(chunk, pieces++ > 0);
    }
    if (!cells_.empty() || pieces == 0) put(chunk, pieces > 0);
}

}  // namespace gleaner
