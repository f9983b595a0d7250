#include "text/text_search.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "charset/letter_case.hpp"

namespace gleaner {

std::optional<TextPlace> findInWorkFile(const WorkFile& work, const LoadedText& loaded, std::string_view text,
                                        TextPlace from, std::int64_t endRecord) {
    constexpr auto kLength = static_cast<std::int64_t>(kWorkRecordLength);
    if (text.empty() || text.size() > kWorkRecordLength) return std::nullopt;
    std::string needle(text);
    // Letter case is folded as the names' capitals are made.
    std::transform(needle.begin(), needle.end(), needle.begin(), pcUpper);
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());

    std::vector<char> block(kSearchBlockRecords * kWorkRecordLength);
    // A start past a record's last column is the start of the next record.
    if (from.column > static_cast<int>(kWorkRecordLength)) from = TextPlace{from.record + 1, 1};
    std::int64_t first = std::max<std::int64_t>(from.record, 1);
    std::size_t skip = first == from.record ? static_cast<std::size_t>(std::max(from.column, 1) - 1) : 0;
    while (first < endRecord) {
        const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(endRecord - first, kSearchBlockRecords));
        const std::size_t got = work.readRecords(first, block.data(), wanted);
        if (got == 0) break;
        const auto end = block.begin() + static_cast<std::ptrdiff_t>(got * kWorkRecordLength);
        std::transform(block.begin(), end, block.begin(), pcUpper);
        for (auto at = block.begin() + static_cast<std::ptrdiff_t>(skip); at < end;) {
            const auto found = std::search(at, end, searcher);
            if (found == end) break;
            const auto offset = static_cast<std::int64_t>(found - block.begin());
            const TextPlace place{first + offset / kLength, static_cast<int>(offset % kLength) + 1};
            // A place may run on into the next record only where that record goes on with
            // the same line: a line cut at 78 characters holds all of them, so the bytes join.
            if (offset % kLength + static_cast<std::int64_t>(needle.size()) <= kLength ||
                loaded.continues(place.record + 1))
                return place;
            at = found + 1;
        }
        if (got < wanted) break;
        // The next block starts with this one's last record, for a place that runs on from it.
        first += static_cast<std::int64_t>(got) - (got > 1 ? 1 : 0);
        skip = 0;
    }
    return std::nullopt;
}

}  // namespace gleaner
