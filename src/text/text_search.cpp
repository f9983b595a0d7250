#include "text/text_search.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"

namespace gleaner {

namespace {

char32_t folded(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return c == kRightHalfCell ? c : foldedCase(c);
}

// The text as the cells it takes in a record, letter case folded.
std::u32string needleOf(std::string_view text) {
    std::u32string needle;
    for (char32_t c : utf32Of(text)) {
        needle += folded(c);
        if (cellsOf(c) == 2) needle += kRightHalfCell;
    }
    return needle;
}

}  // namespace

std::optional<TextPlace> findInWorkFile(const WorkFile& work, const LoadedText& loaded,
                                        std::string_view text, TextPlace from,
                                        std::int64_t endRecord) {
    constexpr auto kLength = static_cast<std::int64_t>(kWorkRecordLength);
    const std::u32string needle = needleOf(text);
    if (needle.empty() || needle.size() > kWorkRecordLength) return std::nullopt;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());

    std::u32string block(kSearchBlockRecords * kWorkRecordLength, U'\0');
    // A start past a record's last column is the start of the next record.
    if (from.column > static_cast<int>(kWorkRecordLength)) from = TextPlace{from.record + 1, 1};
    std::int64_t first = std::max<std::int64_t>(from.record, 1);
    std::size_t skip =
        first == from.record ? static_cast<std::size_t>(std::max(from.column, 1) - 1) : 0;
    while (first < endRecord) {
        const auto wanted = static_cast<std::size_t>(
            std::min<std::int64_t>(endRecord - first, kSearchBlockRecords));
        const std::size_t got = work.readCells(first, block.data(), wanted);
        if (got == 0) break;
        const auto end = block.begin() + static_cast<std::ptrdiff_t>(got * kWorkRecordLength);
        std::transform(block.begin(), end, block.begin(), folded);
        for (auto at = block.begin() + static_cast<std::ptrdiff_t>(skip); at < end;) {
            const auto found = std::search(at, end, searcher);
            if (found == end) break;
            const auto offset = static_cast<std::int64_t>(found - block.begin());
            const TextPlace place{first + offset / kLength, static_cast<int>(offset % kLength) + 1};
            // A place may run on into the next record only where that record goes on with
            // the same line: a line cut at 78 cells holds all of them, so the cells join.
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
