#pragma once
// Cuts the lines of a text, as code points, into records of the Unicode layout (see
// work_file_format.hpp) and adds them to a chunk: each line in normalisation form C, every 78
// cells of a line a record of its own, an empty line one blank record.
#include <string>
#include <string_view>

namespace gleaner {

class UnicodeChunk;

class UnicodeRecords {
public:
    // One line of the text, without its line end, into `chunk`.
    void addLine(std::u32string_view line, UnicodeChunk& chunk);

private:
    void put(UnicodeChunk& chunk, bool continues);

    std::u32string cells_;  // of the record being built
    std::string bytes_;     // its UTF-8
    std::u32string composed_;
};

}  // namespace gleaner
