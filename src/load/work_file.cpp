#include "load/work_file.hpp"

#include <fcntl.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "files/text_writer.hpp"
#include "load/decoding_reader.hpp"
#include "load/record_ring.hpp"
#include "load/record_scanner.hpp"
#include "load/text_decoding.hpp"
#include "load/utf8_decoder.hpp"

namespace gleaner {

namespace {

// The text is read in this thread and cut into records here; blocks that must be decoded are
// decoded by the reader's thread on the way, and the blocks of records are written by the
// ring's writer thread.
void copyText(const std::filesystem::path& input, const std::filesystem::path& workFile,
              CountingDecoder* decoder, LoadedText& loaded, const LoadProgressSink& progress) {
    UniqueFd in = hostfd::openFile(input, O_RDONLY);
    const auto total = static_cast<std::uint64_t>(hostfd::sizeOf(in.get(), input));
    TextWriter out(workFile);
    try {
        loaded.continuing.clear();
        {
            RecordRing ring(out);
            RecordScanner scanner(ring, loaded.continuing);
            scanner.addRecord(kTopMarker);
            // An unfinished line of fewer than 78 bytes goes on in the next block.
            char rest[kWorkRecordLength + RecordScanner::kReadPast] = {};
            std::size_t kept = 0;
            {
                DecodingReader reader(in.get(), input, decoder);
                while (!scanner.endOfText()) {
                    const DecodingReader::Block block = reader.next();
                    if (progress) progress(block.bytesRead, total);
                    if (block.size == 0) break;
                    char* const text = block.data - kept;
                    std::memcpy(text, rest, kept);
                    const std::size_t size = kept + block.size;
                    kept = scanner.scan(text, size);
                    std::memcpy(rest, text + size - kept, kept);
                }
            }
            scanner.endText(rest, kept);
            scanner.addRecord(kEndMarker);
            scanner.flush();
            ring.finish();
        }
        in.close(input);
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
                        std::string_view encoding, const LoadProgressSink& progress) {
    std::unique_ptr<CountingDecoder> decoder = decoderFor(encoding, input);
    LoadedText loaded;
    try {
        copyText(input, workFile, decoder.get(), loaded, progress);
    } catch (const NotUtf8&) {
        // Not UTF-8 after all: a text in the PC set, taken byte for byte.
        copyText(input, workFile, nullptr, loaded, progress);
    }
    return loaded;
}

void WorkFile::openWorkFile(const std::filesystem::path& workFile) {
    file_.close();
    file_ = RecordFile(workFile, kWorkRecordLength, RecordFile::Mode::ReadOnly);
    records_ = file_.records();
    atEnd_ = false;
}

std::string WorkFile::fetchRecords(std::int64_t first, std::size_t count) {
    if (count == 0) return {};
    atEnd_ = first - 1 + static_cast<std::int64_t>(count) > workFileRecords();
    std::string records(count * kWorkRecordLength, '\0');
    if (first <= workFileRecords()) file_.readRecords(first, records.data(), records.size());  // short: NULs stay
    return records;
}

}  // namespace gleaner
