#include "load/record_scanner.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/line_ends.hpp"
#include "load/continuing_records.hpp"
#include "load/record_ring.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kLength = RecordRing::kRecordLength;
constexpr char kEndOfText = 26;
constexpr std::size_t kCopy = 80;  // a record's width rounded up to whole 16-byte moves
static_assert(kCopy < 128, "positions are compared as signed bytes");
static_assert(kCopy >= kLength && RecordScanner::kReadPast >= kCopy &&
              RecordScanner::kReadPast >= 64);
static_assert(RecordRing::kSlack >= 2 * kCopy);

// The record at `to`: `length` bytes of `text` (readable for 80 bytes), then blanks. The
// stores run two bytes past the record, into the next one, which is written later.
[[gnu::always_inline]] inline void buildRecord(char* to, const char* text, std::size_t length) {
#if defined(__SSE2__)
    // Five moves of 16 bytes, each a blend of the text and blanks by position.
    const __m128i blanks = _mm_set1_epi8(' ');
    const __m128i limit = _mm_set1_epi8(static_cast<char>(length));
    __m128i position = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (std::size_t i = 0; i < kCopy; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i inText = _mm_cmplt_epi8(position, limit);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(to + i),
            _mm_or_si128(_mm_and_si128(inText, bytes), _mm_andnot_si128(inText, blanks)));
        position = _mm_add_epi8(position, _mm_set1_epi8(16));
    }
#else
    std::memcpy(to, text, kCopy);
    if (length < kLength) std::memset(to + length, ' ', kCopy - length);
#endif
}

}  // namespace

RecordScanner::RecordScanner(RecordRing& ring, ContinuingRecords& continuing)
    : ring_(ring), continuing_(continuing), block_(ring.freeBlock()) {}

void RecordScanner::put(const char* text, std::size_t length, bool continues) {
    ++records_;
    if (continues) continuing_.add(records_);
    buildRecord(block_ + used_ * kLength, text, length);
    if (++used_ == RecordRing::kRecordsPerBlock) nextBlock();
}

void RecordScanner::nextBlock() {
    ring_.submit(used_);
    block_ = ring_.freeBlock();
    used_ = 0;
}

void RecordScanner::addRecord(std::string_view text) {
    char padded[kCopy] = {};
    std::memcpy(padded, text.data(), std::min(text.size(), kLength));
    put(padded, std::min(text.size(), kLength), false);
}

const char* RecordScanner::addPieces(const char* text, std::size_t length, bool lineEnds) {
    if (lineEnds && length == 0 && pieces_ == 0) {
        put(text, 0, false);  // an empty line
    }
    while (length >= kLength || (lineEnds && length > 0)) {
        const std::size_t piece = std::min(length, kLength);
        put(text, piece, pieces_++ > 0);
        text += piece;
        length -= piece;
    }
    if (lineEnds) pieces_ = 0;
    return text;
}

std::size_t RecordScanner::scan(const char* data, std::size_t size) {
    if (endOfText_) return 0;
    std::size_t start = 0;  // where the line not yet ended starts
    if (afterCr_ && size > 0) {
        afterCr_ = false;
        if (data[0] == '\n') start = 1;
    }
    for (std::size_t chunk = 0; chunk < size; chunk += 64) {
        std::uint64_t ends = bytesAmong64<'\r', '\n', kEndOfText>(data + chunk);
        if (size - chunk < 64) ends &= (std::uint64_t{1} << (size - chunk)) - 1;
        for (; ends != 0; ends &= ends - 1) {
            const std::size_t at = chunk + static_cast<std::size_t>(std::countr_zero(ends));
            if (at < start) continue;  // the LF of a CR LF pair
            const char ending = data[at];
            if (ending == kEndOfText) {
                // Nothing after it belongs to the text; an empty line before it is none.
                endText(data + start, at - start);
                endOfText_ = true;
                return 0;
            }
            const std::size_t length = at - start;
            if (length < kLength && pieces_ == 0)
                put(data + start, length, false);  // most lines: one record
            else
                addPieces(data + start, length, true);
            start = at + 1;
            if (ending == '\r') {
                if (start == size)
                    afterCr_ = true;
                else if (data[start] == '\n')
                    ++start;
            }
        }
    }
    const char* rest = addPieces(data + start, size - start, false);
    return static_cast<std::size_t>(data + size - rest);
}

void RecordScanner::endText(const char* rest, std::size_t size) {
    if (size > 0 || pieces_ > 0) addPieces(rest, size, true);
}

void RecordScanner::flush() {
    ring_.submit(used_);
    block_ = nullptr;
    used_ = 0;
}

}  // namespace gleaner
