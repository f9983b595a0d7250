#pragma once
// The work file TXTIN: the loaded text as records of 78 cells between a top marker and an end
// marker, in one of the layouts of work_file_format.hpp. Only the lines on screen are ever in
// memory.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/record_file.hpp"
#include "load/continuing_records.hpp"
#include "load/unicode_chunks.hpp"
#include "load/work_file_format.hpp"

namespace gleaner {

// Told how far a load has got: the bytes of the text read so far, and the text's size.
using LoadProgressSink = std::function<void(std::uint64_t done, std::uint64_t total)>;

// What loading found out about the text, kept in memory for the run.
struct LoadedText {
    // Pc when the PC set holds every character of the text.
    WorkLayout layout = WorkLayout::Pc;
    // The records that go on with the line of the record before them (where a line longer
    // than one record was split).
    ContinuingRecords continuing;

    bool continues(std::int64_t record) const { return continuing.contains(record); }
    // The line of the text file, counted from 1, that a record of the text shows part of.
    std::int64_t lineOf(std::int64_t record) const {
        return record - 1 - continuing.countUpTo(record);
    }
};

// Builds the work file from the input text (see text_decoding.hpp; `encoding` names its set,
// or is empty), telling `progress` (when given) after each block read. The text goes into the
// PC layout while every character has a PC form; at the first that has none the whole text
// goes into the Unicode layout. Lines of any length are kept: every 78 cells go into a record
// of their own. Leaves no file open; on a failure the work file is removed before the error
// goes on.
LoadedText loadWorkFile(const std::filesystem::path& input, const std::filesystem::path& workFile,
                        std::string_view encoding = {}, const LoadProgressSink& progress = {});

class WorkFile {
public:
    // Closes the work file if it is open, then opens it for reading; the end flag is clear.
    void openWorkFile(const std::filesystem::path& workFile, WorkLayout layout);
    WorkLayout layout() const { return layout_; }
    // Number of records, measured when the file was opened: nothing writes it while it is open.
    std::int64_t workFileRecords() const { return records_; }
    // Records first to first + count - 1 (first >= 1), in one read, each as UTF-8 (the right
    // halves of wide characters left out); 78 NULs for each past the last record, and the end
    // flag is set when the last is past it.
    std::vector<std::string> fetchRecords(std::int64_t first, std::size_t count);
    bool atEnd() const { return atEnd_; }
    // The cells of records first.. into `out` (78 a record, a PC byte as its character, the
    // right half of a wide character as kRightHalfCell), whole records only; returns how many
    // were read.
    std::size_t readCells(std::int64_t first, char32_t* out, std::size_t records) const;
    // Records first.. of the PC layout as the file holds them (78 bytes a record) into `out`,
    // whole records only; returns how many were read.
    std::size_t readRecordBytes(std::int64_t first, char* out, std::size_t records) const;
    // The cell of a record (column 1-78); 0 past the last record.
    char32_t cellAt(std::int64_t record, int column) const;
    bool isOpen() const { return file_.isOpen(); }
    void close() {
        file_.close();
        unicode_ = {};
    }

private:
    RecordFile file_;
    WorkLayout layout_ = WorkLayout::Pc;
    UnicodeRecordReader unicode_;  // the Unicode layout's directory
    std::int64_t records_ = 0;
    bool atEnd_ = false;
};

}  // namespace gleaner
