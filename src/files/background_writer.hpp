#pragma once
// Writing a large file in blocks on a thread of its own: the caller fills the next block while
// the host takes the one before, so that making the content and putting it into the file
// overlap. The disk is asked to start on each few MiB written, so that a sync at the end waits
// for the last part only.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gleaner {

class BackgroundWriter {
public:
    // Writes to the open file `fd`, named `path` in errors; the file must outlive the writer.
    BackgroundWriter(int fd, std::filesystem::path path);
    // Waits for the blocks handed over, then stops the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands the bytes of `block` over to be written at `offset`, and leaves an empty buffer
    // in its place to fill next (a spare one when there is one), waiting while several blocks
    // are still on their way. Throws the FileError of an earlier write that failed.
    void write(std::string& block, std::int64_t offset);
    // Waits until every block handed over is written. Throws the FileError of a write that
    // failed.
    void finish();

private:
    static constexpr std::size_t kOnTheirWay = 2;  // blocks handed over and not yet written

    struct Block {
        std::string bytes;
        std::int64_t offset;
    };

    void run();
    // Waits until fewer than `most` blocks are on their way; rethrows a failed write.
    void waitUntilFewerThan(std::unique_lock<std::mutex>& lock, std::size_t most);

    int fd_;
    std::filesystem::path path_;
    std::mutex mutex_;
    std::condition_variable changed_;  // a block was handed over or written, or the end came
    std::deque<Block> queue_;          // handed over, not yet taken by the thread
    std::size_t onTheirWay_ = 0;       // handed over and not yet written
    std::vector<std::string> spare_;   // written blocks' buffers, for the caller to fill again
    std::exception_ptr failure_;       // the first write that failed; nothing is written after it
    bool stopping_ = false;
    std::int64_t writebackFrom_ = 0;  // the disk has been asked to take the bytes before this
    std::thread thread_;              // last: started once everything above is set
};

}  // namespace gleaner
