#include "load/utf8_text_load.hpp"

#include <array>
#include <bit>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "files/host_fd.hpp"
#include "files/text_writer.hpp"
#include "load/continuing_records.hpp"
#include "load/counting_decoder.hpp"
#include "load/unicode_chunks.hpp"
#include "load/unicode_records.hpp"
#include "load/utf8_screen.hpp"
#include "load/work_file_format.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kBlockSize = kUtf8LoadBlock;
constexpr std::size_t kSlots = 8;
constexpr std::size_t kScreeners = 3;

// A block of the text on its way: read and screened, cut into its chunk, written.
struct Slot {
    std::vector<char> bytes = std::vector<char>(kBlockSize + ScreenedUtf8::kPadding);
    std::size_t size = 0;
    ScreenedUtf8 screened;
    UnicodeChunk chunk;
    std::size_t block = 0;  // the block of the text it holds
    bool ready = false;     // that block is read and screened
    std::exception_ptr error;
};

// Block k of the text goes through slot k % kSlots; it is read only once the block before in
// that slot is written.
class BlockPipeline {
public:
    BlockPipeline(int fd, const std::filesystem::path& input, TextWriter& out)
        : fd_(fd), input_(input), out_(out) {
        for (std::size_t i = 0; i < kScreeners; ++i)
            screeners_.emplace_back([this] { screenBlocks(); });
        writer_ = std::thread([this] { writeChunks(); });
    }
    ~BlockPipeline() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        slotFreed_.notify_all();
        toWrite_.notify_all();
        for (std::thread& t : screeners_) t.join();
        writer_.join();
    }
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // Block k, read and screened; throws the failure of its reading or of a write.
    Slot& screened(std::size_t k) {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[k % kSlots];
        screenedOne_.wait(lock, [&] { return (slot.ready && slot.block == k) || writeError_; });
        if (writeError_) std::rethrow_exception(writeError_);
        if (slot.error) std::rethrow_exception(slot.error);
        return slot;
    }
    // Block k's chunk is complete: it is written next.
    void write(std::size_t k) {
        {
            std::lock_guard lock(mutex_);
            handedOver_ = k + 1;
        }
        toWrite_.notify_one();
    }
    // Waits until every chunk handed over is written.
    void finish() {
        std::unique_lock lock(mutex_);
        chunkWritten_.wait(lock, [&] { return written_ == handedOver_ || writeError_; });
        if (writeError_) std::rethrow_exception(writeError_);
    }

private:
    void screenBlocks() {
        std::unique_lock lock(mutex_);
        for (;;) {
            slotFreed_.wait(lock,
                            [&] { return stopping_ || ended_ || nextToRead_ < written_ + kSlots; });
            if (stopping_ || ended_) return;
            const std::size_t k = nextToRead_++;
            Slot& slot = slots_[k % kSlots];
            slot.block = k;
            lock.unlock();
            try {
                slot.size = hostfd::readAt(fd_, slot.bytes.data(), kBlockSize,
                                           static_cast<std::int64_t>(k * kBlockSize), input_);
                screenUtf8(slot.bytes.data(), slot.size, slot.screened);
            } catch (...) { slot.error = std::current_exception(); }
            lock.lock();
            // A short block is the last: none after it is read.
            if (slot.size < kBlockSize || slot.error) {
                ended_ = true;
                slotFreed_.notify_all();
            }
            slot.ready = true;
            screenedOne_.notify_one();
        }
    }

    void writeChunks() {
        std::unique_lock lock(mutex_);
        for (;;) {
            toWrite_.wait(lock, [&] { return stopping_ || written_ < handedOver_; });
            if (stopping_) return;
            Slot& slot = slots_[written_ % kSlots];
            lock.unlock();
            try {
                for (const std::string_view part : slot.chunk.parts()) out_.write(part);
            } catch (...) {
                lock.lock();
                writeError_ = std::current_exception();
                screenedOne_.notify_all();
                chunkWritten_.notify_all();
                return;
            }
            lock.lock();
            slot.ready = false;
            slot.error = nullptr;
            ++written_;
            slotFreed_.notify_one();
            chunkWritten_.notify_one();
        }
    }

    int fd_;
    const std::filesystem::path& input_;
    TextWriter& out_;
    std::array<Slot, kSlots> slots_;
    std::size_t nextToRead_ = 0;
    std::size_t handedOver_ = 0;  // blocks whose chunks are complete
    std::size_t written_ = 0;     // blocks whose chunks are written
    bool ended_ = false;          // the last block is read
    bool stopping_ = false;
    std::exception_ptr writeError_;
    std::mutex mutex_;
    std::condition_variable slotFreed_, screenedOne_, toWrite_, chunkWritten_;
    std::vector<std::thread> screeners_;
    std::thread writer_;
};

// Cuts the lines of the blocks, in order, into their chunks.
class LineCutter {
public:
    explicit LineCutter(CountingDecoder& decoder) : decoder_(decoder) {}

    // The lines that end in this block; false once a character 26 has ended the text.
    bool cut(std::string_view text, const ScreenedUtf8& screened, UnicodeChunk& chunk) {
        std::size_t start = 0;  // of the line not yet ended
        if (afterCr_ && !text.empty()) {
            afterCr_ = false;
            if (text.front() == '\n') start = 1;
        }
        for (std::size_t w = 0; w < screened.lineEnds.size(); ++w) {
            for (std::uint64_t ends = screened.lineEnds[w]; ends != 0; ends &= ends - 1) {
                const std::size_t at = 64 * w + static_cast<std::size_t>(std::countr_zero(ends));
                if (at < start) continue;  // the LF of a CR LF pair
                const char ending = text[at];
                // Nothing after a character 26 belongs to the text; an empty line before it
                // is none.
                if (ending == 26 && pending_.empty() && at == start) return false;
                if (pending_.empty()) {
                    takeLine(text, screened, start, at, chunk);
                } else {
                    pending_.append(text.substr(start, at - start));
                    makeLine(pending_, chunk);
                    pending_.clear();
                }
                if (ending == 26) return false;
                start = at + 1;
                if (ending == '\r') {
                    if (start == text.size())
                        afterCr_ = true;
                    else if (text[start] == '\n')
                        ++start;
                }
            }
        }
        pending_.append(text.substr(start));
        return true;
    }
    // The text has ended: a last line that no line end closed.
    void end(UnicodeChunk& chunk) {
        if (!pending_.empty()) makeLine(pending_, chunk);
        pending_.clear();
    }

private:
    void takeLine(std::string_view text, const ScreenedUtf8& screened, std::size_t start,
                  std::size_t end, UnicodeChunk& chunk) {
        if (screened.anyCare(start, end + 1)) {
            makeLine(text.substr(start, end - start), chunk);
        } else if (end - start <= kWorkRecordLength) {
            chunk.addFromText(start, end - start, false);  // most lines: one record
        } else {
            for (std::size_t from = start; from < end;) {
                const std::size_t next = screened.recordEnd(from, end);
                chunk.addFromText(from, next - from, from > start);
                from = next;
            }
        }
    }
    void makeLine(std::string_view bytes, UnicodeChunk& chunk) {
        decoded_.clear();
        decoder_.decodeCodePoints(bytes, true, decoded_);
        records_.addLine(decoded_, chunk);
    }

    CountingDecoder& decoder_;
    UnicodeRecords records_;
    std::string pending_;  // the bytes of a line begun in a block before
    std::u32string decoded_;
    bool afterCr_ = false;  // the last block ended with a CR: a leading LF belongs to it
};

}  // namespace

void writeUtf8Records(int fd, const std::filesystem::path& input, std::uint64_t total,
                      CountingDecoder& decoder, TextWriter& out, ContinuingRecords& continuing,
                      const std::function<void(std::uint64_t, std::uint64_t)>& progress) {
    UnicodeDirectory directory(continuing);
    LineCutter cutter(decoder);
    {
        BlockPipeline pipeline(fd, input, out);
        std::uint64_t done = 0;
        for (std::size_t k = 0;; ++k) {
            Slot& slot = pipeline.screened(k);
            done += slot.size;
            if (progress) progress(done, total);
            const std::string_view text(slot.bytes.data(), slot.size);
            slot.chunk.start(text);
            if (k == 0) slot.chunk.add(kTopMarker, false);
            const bool more = cutter.cut(text, slot.screened, slot.chunk);
            const bool last = !more || slot.size < kBlockSize;
            if (last) {
                if (more) cutter.end(slot.chunk);
                slot.chunk.add(kEndMarker, false);
            }
            directory.enter(slot.chunk);
            pipeline.write(k);
            if (last) break;
        }
        pipeline.finish();
    }
    out.write(directory.tail());
}

}  // namespace gleaner
