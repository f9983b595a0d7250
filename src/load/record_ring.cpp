#include "load/record_ring.hpp"

#include "files/text_writer.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kBlockBytes =
    RecordRing::kRecordsPerBlock * RecordRing::kRecordLength + RecordRing::kSlack;
static_assert(RecordRing::kRecordsPerBlock * RecordRing::kRecordLength % 4096 == 0);
static_assert(RecordRing::kRecordsPerBlock * RecordRing::kRecordLength >= TextWriter::kBufferSize,
              "full blocks go to the file without the writer's own buffer");

}  // namespace

RecordRing::RecordRing(TextWriter& out) : out_(out), memory_(kBlocks * kBlockBytes, ' ') {
    for (std::size_t b = 0; b < kBlocks; ++b) free_.push_back(b);
    writer_ = std::thread([this] { writeBlocks(); });
}

RecordRing::~RecordRing() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        filled_.clear();
    }
    changed_.notify_all();
    writer_.join();
}

void RecordRing::throwIfFailed() {
    if (error_) std::rethrow_exception(error_);
}

char* RecordRing::freeBlock() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !free_.empty() || error_; });
    throwIfFailed();
    current_ = free_.back();
    free_.pop_back();
    return memory_.data() + current_ * kBlockBytes;
}

void RecordRing::submit(std::size_t records) {
    {
        std::lock_guard lock(mutex_);
        throwIfFailed();
        filled_.push_back({current_, records * kRecordLength});
        current_ = kBlocks;
    }
    changed_.notify_all();
}

void RecordRing::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return (filled_.empty() && !writing_) || error_; });
    throwIfFailed();
}

void RecordRing::writeBlocks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !filled_.empty(); });
        if (stopping_) return;
        const Filled next = filled_.front();
        filled_.pop_front();
        writing_ = true;
        lock.unlock();
        std::exception_ptr failed;
        try {
            out_.write(std::string_view(memory_.data() + next.block * kBlockBytes, next.bytes));
        } catch (...) { failed = std::current_exception(); }
        lock.lock();
        writing_ = false;
        free_.push_back(next.block);
        if (failed) {
            error_ = failed;
            filled_.clear();
        }
        changed_.notify_all();
        if (failed) return;
    }
}

}  // namespace gleaner
