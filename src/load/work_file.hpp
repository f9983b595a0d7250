#pragma once
// The work file TXTIN: the loaded text as 78-byte records between a top marker and an end
// marker. Only the lines on screen are ever in memory.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/record_file.hpp"
#include "load/work_file_format.hpp"

namespace gleaner {

// Told how far a load has got: the bytes of the text read so far, and the text's size.
using LoadProgressSink = std::function<void(std::uint64_t done, std::uint64_t total)>;

// What loading found out about the text, kept in memory for the run.
struct LoadedText {
    // Characters of the text that have no PC form (shown as near letters or `?`).
    std::uint64_t replaced = 0;
    // The numbers of the records that go on with the line of the record before them (where a
    // line longer than one record was split), in increasing order.
    std::vector<std::int64_t> continuing;

    bool continues(std::int64_t record) const {
        return std::binary_search(continuing.begin(), continuing.end(), record);
    }
};

// Builds the work file from the input text, decoded into the PC set (see text_decoding.hpp;
// `encoding` names it, or is empty), telling `progress` (when given) after each block read.
// Lines of any length are kept: every 78 characters go into a
// record of their own. Leaves no file open; on a failure the work file is removed before the
// error goes on.
LoadedText loadWorkFile(const std::filesystem::path& input, const std::filesystem::path& workFile,
                        std::string_view encoding = {}, const LoadProgressSink& progress = {});

class WorkFile {
public:
    // Closes the work file if it is open, then opens it for reading; the end flag is clear.
    void openWorkFile(const std::filesystem::path& workFile);
    // Number of records, measured when the file was opened: nothing writes it while it is open.
    std::int64_t workFileRecords() const { return records_; }
    // Records first to first + count - 1 (first >= 1), one after the other, in one read;
    // NUL bytes past the last record, and the end flag is set when the last is past it.
    std::string fetchRecords(std::int64_t first, std::size_t count);
    bool atEnd() const { return atEnd_; }
    // Records first.. into `out`, whole records only; returns how many were read.
    std::size_t readRecords(std::int64_t first, char* out, std::size_t records) const {
        return file_.readRecords(first, out, records * kWorkRecordLength) / kWorkRecordLength;
    }
    bool isOpen() const { return file_.isOpen(); }
    void close() { file_.close(); }

private:
    RecordFile file_;
    std::int64_t records_ = 0;
    bool atEnd_ = false;
};

}  // namespace gleaner
