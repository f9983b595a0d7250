#pragma once
// Cuts decoded text into work-file records as it comes, block by block: a line ends at CR LF,
// LF alone or CR alone, a byte 26 ends the text, and every 78 characters of a line make a
// record of their own, the last padded with blanks (an empty line is one blank record). Line
// ends are found 64 bytes at a time, and each record is built with copies of a fixed width.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gleaner {

class RecordRing;
class ContinuingRecords;

class RecordScanner {
public:
    // Bytes past the end of the data given to scan() that must be readable (their values do
    // not matter).
    static constexpr std::size_t kReadPast = 128;

    // `continuing` gets the numbers (from 1) of the records that go on with the line of the
    // record before them.
    RecordScanner(RecordRing& ring, ContinuingRecords& continuing);

    // A record of its own: the text (at most 78 bytes of it), padded with blanks.
    void addRecord(std::string_view text);
    // Takes the lines of data[0, size); returns how many bytes at its end belong to a line not
    // yet ended (fewer than 78: whole records are made at once). Those bytes must lead the
    // data of the next call. Nothing is taken after a byte 26.
    std::size_t scan(const char* data, std::size_t size);
    // The text has ended: what is left of an unfinished line (as scan() returned it, readable
    // for kReadPast bytes beyond) becomes its last record.
    void endText(const char* rest, std::size_t size);
    // Hands the last records to the ring; nothing is added after.
    void flush();
    bool endOfText() const { return endOfText_; }

private:
    // Records of `length` bytes from text (readable for kReadPast bytes beyond): whole
    // records only unless the line ends here.
    const char* addPieces(const char* text, std::size_t length, bool lineEnds);
    // One record; text readable for 80 bytes.
    void put(const char* text, std::size_t length, bool continues);
    void nextBlock();

    RecordRing& ring_;
    ContinuingRecords& continuing_;
    std::int64_t records_ = 0;  // records made
    char* block_ = nullptr;
    std::size_t used_ = 0;    // records in block_
    std::size_t pieces_ = 0;  // records made so far of the line not yet ended
    bool afterCr_ = false;    // the last data ended with a CR: a leading LF belongs to it
    bool endOfText_ = false;
};

}  // namespace gleaner
