#include "text/work_file.hpp"

#include <string_view>

#include "console/screen.hpp"
#include "files/text_file.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kLongestLine = 2 * kWorkRecordLength;  // the rest of a line is dropped
constexpr std::string_view kTopMarker = "                        **  TOP OF FILE **";
constexpr std::string_view kEndMarker = "                         ** END OF FILE **";

void writeRecord(TextWriter& out, std::string_view text) {
    std::string record(text.substr(0, kWorkRecordLength));
    record.resize(kWorkRecordLength, ' ');
    out.write(record);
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

    writeRecord(out, kTopMarker);
    std::string line;
    while (in.nextLine(line, kLongestLine)) {
        std::string_view view(line);
        writeRecord(out, view.substr(0, kWorkRecordLength));
        if (view.size() > kWorkRecordLength) writeRecord(out, view.substr(kWorkRecordLength));
    }
    writeRecord(out, kEndMarker);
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
