#include "text/work_file.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>
#include <string_view>

#include "console/console.hpp"
#include "files/file_error.hpp"
#include "files/text_file.hpp"
#include "text/load_progress.hpp"
#include "text/text_decoding.hpp"

namespace gleaner {

namespace {

constexpr std::string_view kBlankRecord =
    "                                                                              ";
static_assert(kBlankRecord.size() == kWorkRecordLength);

// Records are gathered in a block of 2048 records, 39 pages of 4 KiB: each full block goes
// to the file in one write that starts and ends on a page boundary.
class RecordBlock {
public:
    explicit RecordBlock(TextWriter& out) : out_(out), block_(kRecords * kWorkRecordLength, ' ') {}

    // One record: the text, at most 78 bytes of it, padded with blanks.
    void add(std::string_view text) {
        char* record = block_.data() + used_ * kWorkRecordLength;
        std::memcpy(record, kBlankRecord.data(), kWorkRecordLength);
        std::memcpy(record, text.data(), std::min(text.size(), kWorkRecordLength));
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

}  // namespace

namespace {

void copyText(const std::filesystem::path& input, const std::filesystem::path& workFile,
              CountingDecoder* decoder, LoadedText& loaded, Console& console) {
    TextReader in(input, decoder);
    LoadProgress progress(console, in.byteLength());
    TextWriter out(workFile, TextWriter::Mode::CreateScratch);
    try {
        RecordBlock records(out);
        std::vector<bool>& continues = loaded.continuesLine;
        continues.assign(2, false);  // record 0 (unused) and the top marker
        records.add(kTopMarker);
        std::string_view piece;
        bool continued = false;
        while (in.nextLine(piece, kWorkRecordLength, continued)) {
            progress.update(in.bytesRead());
            records.add(piece);
            continues.push_back(continued);
        }
        records.add(kEndMarker);
        continues.push_back(false);
        records.flush();
        in.close();
        out.close();
    } catch (const FileError&) {
        // A part-made work file would only fill the disk.
        std::error_code ignored;
        std::filesystem::remove(workFile, ignored);
        throw;
    }
    loaded.replaced = decoder ? decoder->replaced() : 0;
}

}  // namespace

LoadedText loadWorkFile(const std::filesystem::path& input, const std::filesystem::path& workFile,
                        Console& console, std::string_view encoding) {
    std::unique_ptr<CountingDecoder> decoder = decoderFor(encoding, input);

    Screen& screen = console.screen();
    screen.setColours(kNormal);
    screen.clearWindow();
    screen.moveCursor(3, 23);
    screen.printText("*****  ONE MOMEMT PLEASE *****", true);
    screen.moveCursor(5, 30);
    screen.printText("Loading Text File ", true);

    LoadedText loaded;
    try {
        copyText(input, workFile, decoder.get(), loaded, console);
    } catch (const NotUtf8&) {
        // Not UTF-8 after all: a text in the PC set, taken byte for byte.
        copyText(input, workFile, nullptr, loaded, console);
    }
    return loaded;
}

void WorkFile::openWorkFile(const std::filesystem::path& workFile) {
    file_.close();
    file_ = RecordFile(workFile, kWorkRecordLength, RecordFile::Mode::ReadOnly);
    records_ = file_.records();
    atEnd_ = false;
}

std::string WorkFile::fetchRecord(std::int64_t r) {
    if (r > workFileRecords()) {
        atEnd_ = true;
        return std::string(kWorkRecordLength, '\0');
    }
    atEnd_ = false;
    return file_.read(r);
}

}  // namespace gleaner
