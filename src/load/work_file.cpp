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
#include "load/unicode_chunks.hpp"
#include "load/unicode_records.hpp"
#include "load/utf8_text_load.hpp"
#include "charset/pc_characters.hpp"
#include "charset/utf8.hpp"
#include "load/utf8_decoder.hpp"

namespace gleaner {

namespace {

// Opens the text and a new work file, and has `write(fd, total, out)` fill the work file from
// the open text of `total` bytes. On a failure the work file is removed before the error goes
// on: a part-made one would only fill the disk.
template <typename Write>
void makeWorkFile(const std::filesystem::path& input, const std::filesystem::path& workFile,
                  Write write) {
    UniqueFd in = hostfd::openFile(input, O_RDONLY);
    const auto total = static_cast<std::uint64_t>(hostfd::sizeOf(in.get(), input));
    TextWriter out(workFile);
    try {
        write(in.get(), total, out);
        in.close(input);
        out.close();
    } catch (const FileError&) {
        std::error_code ignored;
        std::filesystem::remove(workFile, ignored);
        throw;
    }
}

// The text is read in this thread and cut into records here; blocks that must be decoded are
// decoded by the reader's thread on the way, and the blocks of records are written by the
// ring's writer thread.
void copyText(const std::filesystem::path& input, const std::filesystem::path& workFile,
              CountingDecoder* decoder, LoadedText& loaded, const LoadProgressSink& progress) {
    loaded.continuing.clear();
    makeWorkFile(input, workFile, [&](int fd, std::uint64_t total, TextWriter& out) {
        // Lines are padded to whole records: the work file takes about a third more than the
        // text.
        out.reserve(static_cast<std::int64_t>(total + total / 2));
        RecordRing ring(out);
        RecordScanner scanner(ring, loaded.continuing);
        scanner.addRecord(kTopMarker);
        // An unfinished line of fewer than 78 bytes goes on in the next block.
        char rest[kWorkRecordLength + RecordScanner::kReadPast] = {};
        std::size_t kept = 0;
        {
            DecodingReader reader(fd, input, decoder);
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
    });
    loaded.layout = WorkLayout::Pc;
}

// The text through the decoder into code points, its lines into records, the chunks written
// as they fill.
void writeDecodedRecords(int fd, const std::filesystem::path& input, std::uint64_t total,
                         CountingDecoder& decoder, TextWriter& out, ContinuingRecords& continuing,
                         const LoadProgressSink& progress) {
    constexpr std::size_t kChunkBytes = 1 << 20;  // gathered before a chunk is written
    UnicodeDirectory directory(continuing);
    UnicodeChunk chunk;
    UnicodeRecords records;
    const auto writeChunk = [&] {
        directory.enter(chunk);
        for (const std::string_view part : chunk.parts()) out.write(part);
        chunk.start({});
    };
    records.addLine(utf32Of(kTopMarker), chunk);
    std::vector<char> bytes(DecodingReader::kReadSize);
    std::u32string decoded;
    std::u32string line;  // the line not yet ended
    bool afterCr = false;
    bool ended = false;
    std::uint64_t done = 0;
    while (!ended) {
        const std::size_t got = hostfd::readSome(fd, bytes.data(), bytes.size(), input);
        done += got;
        if (progress) progress(done, total);
        decoded.clear();
        decoder.decodeCodePoints(std::string_view(bytes.data(), got), got == 0, decoded);
        const std::u32string_view text = decoded;
        std::size_t start = 0;  // of the line not yet ended, in this piece
        if (afterCr && !text.empty()) {
            if (text.front() == U'\n') start = 1;
            afterCr = false;
        }
        for (std::size_t i = start; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (c > U'\r' && c != 26) continue;
            if (c == 26) {
                ended = true;
                break;
            }
            if (c != U'\r' && c != U'\n') continue;
            const std::u32string_view piece = text.substr(start, i - start);
            if (line.empty()) {
                records.addLine(piece, chunk);
            } else {
                records.addLine(line.append(piece), chunk);
                line.clear();
            }
            start = i + 1;
            if (c == U'\r') {
                if (start == text.size())
                    afterCr = true;
                else if (text[start] == U'\n')
                    i = start++;
            }
        }
        const std::size_t end = ended ? text.find(U'\x1A', start) : text.size();
        line.append(text.substr(start, end - start));
        if (chunk.bytes() >= kChunkBytes) writeChunk();
        if (got == 0) break;
    }
    // What is left of a line that no line end closed is its last record.
    if (!line.empty()) records.addLine(line, chunk);
    records.addLine(utf32Of(kEndMarker), chunk);
    writeChunk();
    out.write(directory.tail());
}

// The text decoded into code points on this thread, cut into lines and written in the
// Unicode layout. A line ends as in the PC layout: at CR LF, LF or CR; a character 26 ends
// the text. A UTF-8 text takes the faster way of utf8_text_load.hpp.
void copyUnicodeText(const std::filesystem::path& input, const std::filesystem::path& workFile,
                     CountingDecoder& decoder, LoadedText& loaded,
                     const LoadProgressSink& progress) {
    loaded.continuing.clear();
    makeWorkFile(input, workFile, [&](int fd, std::uint64_t total, TextWriter& out) {
        if (decoder.isUtf8()) {
            // The records take the text's bytes and a few more for their entries.
            out.reserve(static_cast<std::int64_t>(total + total / 4));
            writeUtf8Records(fd, input, total, decoder, out, loaded.continuing, progress);
        } else {
            writeDecodedRecords(fd, input, total, decoder, out, loaded.continuing, progress);
        }
    });
    loaded.layout = WorkLayout::Unicode;
}

}  // namespace

LoadedText loadWorkFile(const std::filesystem::path& input, const std::filesystem::path& workFile,
                        std::string_view encoding, const LoadProgressSink& progress) {
    std::unique_ptr<CountingDecoder> decoder = decoderFor(encoding, input);
    LoadedText loaded;
    try {
        try {
            copyText(input, workFile, decoder.get(), loaded, progress);
        } catch (const NeedsUnicode&) {
            // A character the PC set lacks: the whole text again, into the Unicode layout.
            decoder = decoderFor(encoding, input);
            copyUnicodeText(input, workFile, *decoder, loaded, progress);
        }
    } catch (const NotUtf8&) {
        // Not UTF-8 after all: a text in the PC set, taken byte for byte.
        copyText(input, workFile, nullptr, loaded, progress);
    }
    return loaded;
}

void WorkFile::openWorkFile(const std::filesystem::path& workFile, WorkLayout layout) {
    file_.close();
    unicode_ = {};
    layout_ = layout;
    if (layout == WorkLayout::Pc) {
        file_ = RecordFile(workFile, kWorkRecordLength, RecordFile::Mode::ReadOnly);
        records_ = file_.records();
    } else {
        file_ = RecordFile(workFile, 1, RecordFile::Mode::ReadOnly);
        unicode_ = UnicodeRecordReader(file_);
        records_ = unicode_.records();
    }
    atEnd_ = false;
}

std::size_t WorkFile::readRecordBytes(std::int64_t first, char* out, std::size_t records) const {
    return file_.readRecords(first, out, records * kWorkRecordLength) / kWorkRecordLength;
}

std::size_t WorkFile::readCells(std::int64_t first, char32_t* out, std::size_t records) const {
    if (first < 1 || first > records_) return 0;
    records = std::min(records, static_cast<std::size_t>(records_ - first + 1));
    if (layout_ == WorkLayout::Pc) {
        std::vector<char> raw(records * kWorkRecordLength);
        const std::size_t got = readRecordBytes(first, raw.data(), records);
        const auto* b = reinterpret_cast<const unsigned char*>(raw.data());
        for (std::size_t i = 0; i < got * kWorkRecordLength; ++i) out[i] = unicodeOfPcByte(b[i]);
        return got;
    }
    unicode_.readCells(file_, first, out, records);
    return records;
}
std::vector<std::string> WorkFile::fetchRecords(std::int64_t first, std::size_t count) {
    if (count == 0) return {};
    atEnd_ = first - 1 + static_cast<std::int64_t>(count) > workFileRecords();
    std::vector<std::string> texts(count);
    if (layout_ == WorkLayout::Pc) {
        // Past the last record NUL bytes stay.
        std::string bytes(count * kWorkRecordLength, '\0');
        if (first <= workFileRecords()) file_.readRecords(first, bytes.data(), bytes.size());
        for (std::size_t r = 0; r < count; ++r)
            texts[r] =
                utf8OfPc(std::string_view(bytes).substr(r * kWorkRecordLength, kWorkRecordLength));
        return texts;
    }
    // Past the last record NUL cells stay.
    std::u32string cells(count * kWorkRecordLength, U'\0');
    if (first <= workFileRecords()) readCells(first, cells.data(), count);
    for (std::size_t r = 0; r < count; ++r) {
        std::string& text = texts[r];
        text.reserve(kWorkRecordLength);
        for (std::size_t i = 0; i < kWorkRecordLength; ++i) {
            const char32_t c = cells[r * kWorkRecordLength + i];
            if (c != kRightHalfCell) appendUtf8(text, c);
        }
    }
    return texts;
}

char32_t WorkFile::cellAt(std::int64_t record, int column) const {
    char32_t cells[kWorkRecordLength];
    if (readCells(record, cells, 1) == 0) return 0;
    return cells[static_cast<std::size_t>(column - 1)];
}

}  // namespace gleaner
