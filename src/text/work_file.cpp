#include "text/work_file.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "console/screen.hpp"
#include "files/text_file.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kLongestLine = 2 * kWorkRecordLength;  // the rest of a line is dropped
constexpr std::string_view kTopMarker = "                        **  TOP OF FILE **";
constexpr std::string_view kEndMarker = "                         ** END OF FILE **";

constexpr std::string_view kBlankRecord =
    "                                                                              ";
static_assert(kBlankRecord.size() == kWorkRecordLength);

// Records are gathered in a block of 2048 records, 39 pages of 4 KiB: each full block goes
// to the file in one write that starts and ends on a page boundary.
class RecordBlock {
public:
    explicit RecordBlock(TextWriter& out) : out_(out), block_(kRecords * kWorkRecordLength, ' ') {}

    // One record: the 78 bytes from `record` on.
    void add(const char* record) {
        std::memcpy(block_.data() + used_ * kWorkRecordLength, record, kWorkRecordLength);
        if (++used_ == kRecords) flush();
    }
    void flush() {
        out_.write(std::string_view(block_).substr(0, used_ * kWorkRecordLength));
        used_ = 0;
    }

private:
    static constexpr std::size_t kRecords = 2048;
    static_assert(kRecords * kWorkRecordLength % 4096 == 0);
    static_assert(kRecords * kWorkRecordLength >= TextWriter::kBufferSize);
    TextWriter& out_;
    std::string block_;
    std::size_t used_ = 0;
};

// The text padded with blanks to a whole record.
std::string paddedRecord(std::string_view text) {
    std::string record(text);
    record.resize(kWorkRecordLength, ' ');
    return record;
}

}  // namespace

void loadWorkFile(const std::filesystem::path& input, const std::filesystem::path& workFile,
                  Screen& screen) {
    TextReader in(input);
    TextWriter out(workFile, TextWriter::Mode::CreateScratch);

    screen.setColours(kNormal);
    screen.clearWindow();
    screen.moveCursor(3, 23);
    screen.printText("*****  ONE MOMEMT PLEASE *****", true);
    screen.moveCursor(5, 30);
    screen.printText("Loading Text File ", true);

    RecordBlock records(out);
    records.add(paddedRecord(kTopMarker).data());
    std::string line;
    std::vector<char> padded(kLongestLine);
    while (in.nextLine(line, kLongestLine)) {
        // The line padded with blanks to two whole records; the second is kept only when the
        // line reaches into it. Two whole records of blanks with the line copied over them
        // cost far less for a short line than a fill of varying length.
        if (line.size() > kLongestLine) line.resize(kLongestLine);
        std::memcpy(padded.data(), kBlankRecord.data(), kWorkRecordLength);
        std::memcpy(padded.data() + kWorkRecordLength, kBlankRecord.data(), kWorkRecordLength);
        std::memcpy(padded.data(), line.data(), line.size());
        records.add(padded.data());
        if (line.size() > kWorkRecordLength) records.add(padded.data() + kWorkRecordLength);
    }
    records.add(paddedRecord(kEndMarker).data());
    records.flush();
    in.close();
    out.close();
}

void WorkFile::openWorkFile(const std::filesystem::path& workFile) {
    file_.close();
    file_ = RecordFile(workFile, kWorkRecordLength, RecordFile::Mode::ReadOnly);
    atEnd_ = false;
}

std::int64_t WorkFile::workFileRecords() const { return file_.records(); }

std::string WorkFile::fetchRecord(std::int64_t r) {
    if (r > workFileRecords()) {
        atEnd_ = true;
        return std::string(kWorkRecordLength, '\0');
    }
    atEnd_ = false;
    return file_.read(r);
}

}  // namespace gleaner
