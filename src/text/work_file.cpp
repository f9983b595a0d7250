#include "text/work_file.hpp"

#include <fcntl.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>
#include <system_error>
#include <string_view>

#include "console/console.hpp"
#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "files/text_file.hpp"
#include "text/load_progress.hpp"
#include "text/record_ring.hpp"
#include "text/record_scanner.hpp"
#include "text/text_decoding.hpp"

namespace gleaner {

namespace {

// The length of the run of bytes 0-127 that `bytes` starts with.
std::size_t asciiPrefix(const char* bytes, std::size_t size) {
    std::size_t at = 0;
#if defined(__SSE2__)
    for (; size - at >= 16; at += 16) {
        const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)));
        if (high != 0) return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(high)));
    }
#endif
    while (at < size && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    return at;
}

// The text is read in large blocks and decoded (when there is a decoder) in this thread, cut
// into records, and the blocks of records are written by the ring's writer thread.
void copyText(const std::filesystem::path& input, const std::filesystem::path& workFile,
              CountingDecoder* decoder, LoadedText& loaded, Console& console) {
    UniqueFd in = hostfd::openFile(input, O_RDONLY);
    LoadProgress progress(console, static_cast<std::uint64_t>(hostfd::sizeOf(in.get(), input)));
    TextWriter out(workFile, TextWriter::Mode::CreateScratch);
    try {
        std::vector<char> raw(decoder ? kLoadReadSize : 0);
        // An unfinished line of fewer than 78 bytes leads each block.
        std::vector<char> text(kWorkRecordLength + kLoadReadSize + TextDecoder::kExtraRoom + RecordScanner::kReadPast);
        loaded.continuing.clear();
        {
            RecordRing ring(out);
            RecordScanner scanner(ring, loaded.continuing);
            scanner.addRecord(kTopMarker);
            std::size_t kept = 0;
            std::uint64_t bytesRead = 0;
            while (!scanner.endOfText()) {
                // The bytes go where the scan takes them from; a leading run of ASCII that the
                // decoder would keep as it is stays there, and only the rest is decoded.
                char* const fresh = text.data() + kept;
                const std::size_t read = hostfd::readSome(in.get(), fresh, kLoadReadSize, input);
                bytesRead += read;
                progress.update(bytesRead);
                std::size_t got = read;
                if (decoder) {
                    const std::size_t ascii = decoder->keepsAscii() ? asciiPrefix(fresh, read) : 0;
                    if (ascii < read || read == 0) {
                        std::memcpy(raw.data(), fresh + ascii, read - ascii);
                        got = ascii + decoder->decode(std::string_view(raw.data(), read - ascii), read == 0, fresh + ascii);
                    }
                }
                if (read == 0 && got == 0) break;
                const std::size_t size = kept + got;
                kept = scanner.scan(text.data(), size);
                std::memmove(text.data(), text.data() + size - kept, kept);
            }
            scanner.endText(text.data(), kept);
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

std::string WorkFile::fetchRecords(std::int64_t first, std::size_t count) {
    if (count == 0) return {};
    atEnd_ = first - 1 + static_cast<std::int64_t>(count) > workFileRecords();
    std::string records(count * kWorkRecordLength, '\0');
    if (first <= workFileRecords()) file_.readRecords(first, records.data(), records.size());  // short: NULs stay
    return records;
}

}  // namespace gleaner
