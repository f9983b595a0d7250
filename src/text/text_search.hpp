#pragma once
// Finding a text in the work file, letter case ignored by Unicode case folding, one character
// for one (þóroddsdóttir finds ÞÓRODDSDÓTTIR). The file is read in large blocks of whole
// records into one buffer of cells, so a search of any length of text keeps memory flat.
#include <cstdint>
#include <optional>
#include <string_view>

#include "load/work_file.hpp"

namespace gleaner {

// Records read at a time: just under 1 MiB of cells.
inline constexpr std::size_t kSearchBlockRecords = 3360;

struct TextPlace {
    std::int64_t record = 0;
    int column = 1;  // of the first character, 1-78
    bool operator==(const TextPlace&) const = default;
};

// The first place at or after (fromRecord, fromColumn) where the text starts, in records
// before `endRecord`: within one record, or running on into the next where that record goes
// on with the same line (`loaded` says which do). Nothing for an empty text or when it is
// not there.
std::optional<TextPlace> findInWorkFile(const WorkFile& work, const LoadedText& loaded,
                                        std::string_view text, TextPlace from,
                                        std::int64_t endRecord);

}  // namespace gleaner
