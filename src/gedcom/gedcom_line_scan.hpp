#pragma once
// Reading an existing GEDCOM file line by line for an append: a line ends at CR LF, LF alone
// or CR alone; every line is to end in CR LF; the individual record lines give the highest
// number in use.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "gedcom/gedcom_append.hpp"

namespace gleaner {

// Receives the new content in order, told apart by whether it still matches the old file.
class LineSink {
public:
    virtual ~LineSink() = default;
    // Bytes that stand at this point of the old file as well.
    virtual void same(std::string_view bytes) = 0;
    // Bytes the old file has not got here: the new content parts from the old at this point.
    virtual void changed(std::string_view bytes) = 0;
};

// Reads the first `length` bytes of the open file in blocks of `blockSize` and hands the new
// content to the sink, with `headerAddition` (whole lines) at the end of the header record:
// before the second line of level 0, or at the end. Returns the highest number of the lines
// that begin with "0 @I" and hold "INDI" (read from their fifth character on), 0 when there
// is none.
// Throws FileError.
// `findings`, when given, receives the highest family and source numbers and the source
// record that holds its `sourceNote` line.
long long scanGedcomLines(int fd, std::int64_t length, const std::filesystem::path& path,
                          std::size_t blockSize, LineSink& sink,
                          std::string_view headerAddition = {}, AppendFindings* findings = nullptr);

}  // namespace gleaner
