#pragma once
// The work file's Unicode layout (see work_file_format.hpp), written a chunk at a time and
// read a record at a time. A chunk holds the number of its records, an entry (offset and
// length in its data) for each, and its data: a stretch of the text as it was read, where the
// lines that need no change are taken from, then the bytes of the records made anew. After
// the last chunk come the directory (where each chunk starts and the number of its first
// record) and the trailer (the number of chunks and of records).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gleaner {

class RecordFile;
class ContinuingRecords;

class UnicodeChunk {
public:
    UnicodeChunk() { start({}); }
    // Empties the chunk; its data starts with `text`, which must stay until it is written.
    void start(std::string_view text);
    // A record of text[offset, offset + length), or of bytes of its own (UTF-8 either way, the
    // right halves of wide characters left out). `continues` when it goes on with the line of
    // the record before it.
    void addFromText(std::size_t offset, std::size_t length, bool continues);
    void add(std::string_view utf8, bool continues);
    std::size_t records() const { return records_; }
    // Its length in the file, in whole pages.
    std::size_t bytes() const;
    // The chunk's parts, to be written one after the other; nothing is added after.
    std::array<std::string_view, 3> parts();
    const std::vector<std::uint32_t>& continuing() const { return continuing_; }

private:
    std::string head_;  // the count (filled in by parts()), then the entries
    std::size_t records_ = 0;
    std::string_view text_;
    std::string made_;
    std::vector<std::uint32_t> continuing_;  // of the chunk's records, counted from 0
};

// The records numbered and the chunks entered in the directory as they are written.
class UnicodeDirectory {
public:
    // `continuing` gets the numbers (from 1) of the records that go on with the line of the
    // record before them.
    explicit UnicodeDirectory(ContinuingRecords& continuing) : continuing_(continuing) {}
    // The chunk goes into the file next.
    void enter(const UnicodeChunk& chunk);
    // The directory and the trailer, to follow the last chunk.
    std::string tail() const;

private:
    ContinuingRecords& continuing_;
    std::string directory_;
    std::int64_t records_ = 0;
    std::int64_t chunks_ = 0;
    std::int64_t position_ = 0;
};

// The records of a work file in the Unicode layout, read through its directory: two reads for
// any run of records within a chunk.
class UnicodeRecordReader {
public:
    UnicodeRecordReader() = default;  // of no records
    // Reads the directory of the open file.
    explicit UnicodeRecordReader(const RecordFile& file);
    std::int64_t records() const { return records_; }
    // The cells of records first.. (first >= 1, none past the last) into `out`, 78 a record.
    void readCells(const RecordFile& file, std::int64_t first, char32_t* out,
                   std::size_t records) const;

private:
    struct Place {
        std::int64_t position;  // of the chunk in the file
        std::int64_t first;     // the number of its first record
    };
    std::vector<Place> chunks_;
    std::int64_t records_ = 0;
};

// The 78 cells of a record's UTF-8 bytes: the cell after a wide character is kRightHalfCell
// (none after one in cell 78), blanks after the last character.
void cellsOfRecord(std::string_view utf8, char32_t* cells);

}  // namespace gleaner
