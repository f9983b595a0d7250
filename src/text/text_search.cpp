#include "text/text_search.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "charset/letter_case.hpp"

namespace gleaner {

namespace {

// 13443 records: just under 1 MiB a read.
constexpr std::size_t kBlockRecords = 13443;

}  // namespace

std::optional<TextPlace> findInWorkFile(const WorkFile& work, std::string_view text,
                                        TextPlace from, std::int64_t endRecord) {
    constexpr auto kLength = static_cast<std::int64_t>(kWorkRecordLength);
    if (text.empty() || text.size() > kWorkRecordLength) return std::nullopt;
    std::string needle(text);
    // Letter case is folded as the names' capitals are made.
    std::transform(needle.begin(), needle.end(), needle.begin(), pcUpper);
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());

    std::vector<char> block(kBlockRecords * kWorkRecordLength);
    // A start past a record's last column is the start of the next record.
    if (from.column > static_cast<int>(kWorkRecordLength)) from = TextPlace{from.record + 1, 1};
    std::int64_t first = std::max<std::int64_t>(from.record, 1);
    std::size_t skip = first == from.record ? static_cast<std::size_t>(std::max(from.column, 1) - 1) : 0;
    while (first < endRecord) {
        const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(endRecord - first, kBlockRecords));
        const std::size_t got = work.readRecords(first, block.data(), wanted);
        if (got == 0) break;
        const auto end = block.begin() + static_cast<std::ptrdiff_t>(got * kWorkRecordLength);
        std::transform(block.begin(), end, block.begin(), pcUpper);
        for (auto at = block.begin() + static_cast<std::ptrdiff_t>(skip); at < end;) {
            const auto found = std::search(at, end, searcher);
            if (found == end) break;
            const auto offset = static_cast<std::int64_t>(found - block.begin());
            // A place that runs on into the next record is not a place of this text.
            if (offset % kLength + static_cast<std::int64_t>(needle.size()) <= kLength)
                return TextPlace{first + offset / kLength, static_cast<int>(offset % kLength) + 1};
            at = found + 1;
        }
        first += static_cast<std::int64_t>(got);
        skip = 0;
    }
    return std::nullopt;
}

}  // namespace gleaner
