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
    // Changed bytes that may yet be taken back, in one piece.
    virtual void tentative(std::string_view bytes) = 0;
    // The tentative bytes are taken back: the new content goes on as if they had never come.
    virtual void withdraw() = 0;
};

// Reads the first `length` bytes of the open file in blocks of `blockSize` and hands the new
// content to the sink, with the addition at the end of the header record: before the second
// line of level 0, or at the end. An addition only for an ASCII file goes in as tentative and
// is withdrawn as soon as a byte above 127 is read. Returns the highest number of the lines
// that begin with "0 @I" and hold "INDI" (read from their fifth character on), 0 when there
// is none.
// Throws FileError.
// `findings`, when given, receives the highest family and source numbers, the source record
// that holds its `sourceNote` line, and whether a byte above 127 was found.
long long scanGedcomLines(int fd, std::int64_t length, const std::filesystem::path& path,
                          std::size_t blockSize, LineSink& sink, HeaderAddition addition = {},
                          AppendFindings* findings = nullptr);

}  // namespace gleaner
