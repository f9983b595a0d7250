#include "files/background_writer.hpp"

#include <algorithm>
#include <fcntl.h>
#include <utility>

#include "files/host_fd.hpp"

namespace gleaner {

namespace {

// The disk is asked to start on the bytes written in steps of this size.
constexpr std::int64_t kWritebackStep = 4 << 20;

}  // namespace

BackgroundWriter::BackgroundWriter(int fd, std::filesystem::path path)
    : fd_(fd), path_(std::move(path)), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::write(std::string& block, std::int64_t offset) {
    std::unique_lock lock(mutex_);
    waitUntilFewerThan(lock, kOnTheirWay);
    queue_.push_back({std::move(block), offset});
    ++onTheirWay_;
    block.clear();
    if (!spare_.empty()) {
        block = std::move(spare_.back());
        spare_.pop_back();
    }
    lock.unlock();
    changed_.notify_all();
}

void BackgroundWriter::finish() {
    std::unique_lock lock(mutex_);
    waitUntilFewerThan(lock, 1);
}

void BackgroundWriter::waitUntilFewerThan(std::unique_lock<std::mutex>& lock, std::size_t most) {
    changed_.wait(lock, [&] { return onTheirWay_ < most || failure_; });
    if (failure_) std::rethrow_exception(failure_);
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;  // stopping, with everything written
        Block block = std::move(queue_.front());
        queue_.pop_front();
        if (!failure_) {
            lock.unlock();
            std::exception_ptr failed;
            try {
                hostfd::writeAll(fd_, block.bytes, block.offset, path_);
                const std::int64_t end =
                    block.offset + static_cast<std::int64_t>(block.bytes.size());
                writebackFrom_ = std::min(writebackFrom_, block.offset);
                if (end - writebackFrom_ >= kWritebackStep) {
                    // Where the host cannot, the sync at the end does it all.
                    ::sync_file_range(fd_, writebackFrom_, end - writebackFrom_,
                                      SYNC_FILE_RANGE_WRITE);
                    writebackFrom_ = end;
                }
            } catch (...) { failed = std::current_exception(); }
            lock.lock();
            if (failed) failure_ = failed;
        }
        block.bytes.clear();
        spare_.push_back(std::move(block.bytes));
        --onTheirWay_;
        changed_.notify_all();
    }
}

}  // namespace gleaner
