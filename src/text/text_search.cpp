#include "text/text_search.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "charset/pc_characters.hpp"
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

// Horspool's search with the cells folded as they are looked at: in a text that does not hold
// the needle only about one cell in the needle's length is read and folded. The shift is
// found from the low byte of the folded cell, the least of the needle's cells that share it.
class FoldedSearch {
public:
    explicit FoldedSearch(const std::u32string& needle)
        : needle_(needle), holdsWide_(needle.find(kRightHalfCell) != std::u32string::npos) {
        const std::size_t m = needle.size();
        shift_.fill(static_cast<std::uint8_t>(m));
        for (std::size_t i = 0; i + 1 < m; ++i)
            shift_[needle[i] & 0xFF] = static_cast<std::uint8_t>(m - 1 - i);
    }

    // The first place at or after `from` in cells[0, size) where the needle starts, or size.
    template <typename Cell, typename Fold>
    std::size_t find(const Cell* cells, std::size_t size, std::size_t from, Fold fold) const {
        const std::size_t m = needle_.size();
        const char32_t last = needle_[m - 1];
        for (std::size_t at = from; at + m <= size;) {
            const char32_t c = fold(cells[at + m - 1]);
            if (c == last) {
                std::size_t i = 0;
                while (i + 1 < m && fold(cells[at + i]) == needle_[i]) ++i;
                if (i + 1 == m) return at;
            }
            at += shift_[c & 0xFF];
        }
        return size;
    }

    // A wide character in a record's last cell has its right half beyond the record, so
    // where the needle runs on across that end, the right half it holds has no cell. The
    // first such place at or after `from` in records[0, records), where the record after
    // goes on with the line (`joins(r)` for record r and the next), or the block's size.
    template <typename Cell, typename Fold, typename Joins>
    std::size_t findAcrossWideEnd(const Cell* cells, std::size_t records, std::size_t from,
                                  Fold fold, Joins joins) const {
        const std::size_t m = needle_.size();
        for (std::size_t r = 0; holdsWide_ && r + 1 < records; ++r) {
            const std::size_t last = (r + 1) * kWorkRecordLength - 1;
            // The later the right half in the needle, the earlier the place.
            for (std::size_t k = m - 1; k > 0; --k) {
                const std::size_t at = last - (k - 1);
                if (needle_[k] != kRightHalfCell || at < from ||
                    fold(cells[last]) != needle_[k - 1] || !joins(r))
                    continue;
                bool same = true;
                for (std::size_t i = 0; same && i + 1 < k; ++i)
                    same = fold(cells[at + i]) == needle_[i];
                for (std::size_t i = k + 1; same && i < m; ++i)
                    same = fold(cells[last + i - k]) == needle_[i];
                if (same) return at;
            }
        }
        return records * kWorkRecordLength;
    }

private:
    const std::u32string& needle_;
    bool holdsWide_;
    std::array<std::uint8_t, 256> shift_{};
};

// Reads blocks of records with `read(first, cells, records)` and searches them, a block
// starting with the last record of the one before for a place that runs on from it.
template <typename Cell, typename Read, typename Fold>
std::optional<TextPlace> searchRecords(const LoadedText& loaded, const std::u32string& needle,
                                       TextPlace from, std::int64_t endRecord, Read read,
                                       Fold fold) {
    constexpr auto kLength = static_cast<std::int64_t>(kWorkRecordLength);
    const FoldedSearch search(needle);
    std::vector<Cell> block(kSearchBlockRecords * kWorkRecordLength);
    std::int64_t first = std::max<std::int64_t>(from.record, 1);
    std::size_t at =
        first == from.record ? static_cast<std::size_t>(std::max(from.column, 1) - 1) : 0;
    while (first < endRecord) {
        const auto wanted = static_cast<std::size_t>(
            std::min<std::int64_t>(endRecord - first, kSearchBlockRecords));
        const std::size_t got = read(first, block.data(), wanted);
        if (got == 0) break;
        const std::size_t size = got * kWorkRecordLength;
        const std::size_t acrossWideEnd =
            search.findAcrossWideEnd(block.data(), got, at, fold, [&](std::size_t r) {
                return loaded.continues(first + static_cast<std::int64_t>(r) + 1);
            });
        for (;; ++at) {
            at = std::min(search.find(block.data(), size, at, fold), acrossWideEnd);
            if (at == size) break;
            const auto offset = static_cast<std::int64_t>(at);
            const TextPlace place{first + offset / kLength, static_cast<int>(offset % kLength) + 1};
            // A place may run on into the next record only where that record goes on with
            // the same line: a line cut at 78 cells holds all of them, so the cells join.
            if (offset % kLength + static_cast<std::int64_t>(needle.size()) <= kLength ||
                loaded.continues(place.record + 1))
                return place;
        }
        if (got < wanted) break;
        first += static_cast<std::int64_t>(got) - (got > 1 ? 1 : 0);
        at = 0;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TextPlace> findInWorkFile(const WorkFile& work, const LoadedText& loaded,
                                        std::string_view text, TextPlace from,
                                        std::int64_t endRecord) {
    const std::u32string needle = needleOf(text);
    if (needle.empty() || needle.size() > kWorkRecordLength) return std::nullopt;
    // A start past a record's last column is the start of the next record.
    if (from.column > static_cast<int>(kWorkRecordLength)) from = TextPlace{from.record + 1, 1};
    if (work.layout() == WorkLayout::Pc) {
        // The records' own bytes, each folded through a table of the 256 PC characters.
        std::array<char32_t, 256> pcFolded{};
        for (std::size_t b = 0; b < pcFolded.size(); ++b)
            pcFolded[b] = folded(unicodeOfPcByte(static_cast<std::uint8_t>(b)));
        return searchRecords<char>(
            loaded, needle, from, endRecord,
            [&](std::int64_t first, char* out, std::size_t records) {
                return work.readRecordBytes(first, out, records);
            },
            [&](char b) { return pcFolded[static_cast<unsigned char>(b)]; });
    }
    return searchRecords<char32_t>(
        loaded, needle, from, endRecord,
        [&](std::int64_t first, char32_t* out, std::size_t records) {
            return work.readCells(first, out, records);
        },
        folded);
}

}  // namespace gleaner
