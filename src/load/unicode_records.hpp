#pragma once
// Cuts the lines of a text, as code points, into records of the Unicode layout (see
// work_file_format.hpp) and writes them: each line in normalisation form C, every 78 cells of a
// line a record of its own, an empty line one blank record.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gleaner {

class TextWriter;

class UnicodeRecords {
public:
    // `continuing` gets the numbers (from 1) of the records that go on with the line of the
    // record before them.
    UnicodeRecords(TextWriter& out, std::vector<std::int64_t>& continuing);

    // One line of the text, without its line end.
    void addLine(std::u32string_view line);
    // Writes what is gathered.
    void flush();

private:
    void put(bool continues);

    TextWriter& out_;
    std::vector<std::int64_t>& continuing_;
    std::int64_t records_ = 0;
    std::u32string cells_;  // of the record being built
    std::string bytes_;     // records built and not yet written
    std::u32string composed_;
};

}  // namespace gleaner
