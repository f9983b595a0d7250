#pragma once
// Blocks of whole work-file records on their way to the file: the loading thread fills one
// while a writer thread writes the ones before it, so the load waits on a write only when
// every block of the ring is full. The ring is all the memory the records take. A write that
// fails ends the writer; its error (a FileError) comes out of the next call of the loading
// thread.
#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "load/work_file_format.hpp"

namespace gleaner {

class TextWriter;

class RecordRing {
public:
    static constexpr std::size_t kRecordLength = kWorkRecordLength;
    // 8192 records are 156 pages of 4 KiB: every full block is written in one call that starts
    // and ends on a page boundary.
    static constexpr std::size_t kRecordsPerBlock = 8192;
    static constexpr std::size_t kBlocks = 3;
    // Bytes a block has beyond its records, so that records can be built with copies of a
    // fixed width that run past their end.
    static constexpr std::size_t kSlack = 256;

    explicit RecordRing(TextWriter& out);
    // Stops the writer; blocks not yet written are dropped.
    ~RecordRing();
    RecordRing(const RecordRing&) = delete;
    RecordRing& operator=(const RecordRing&) = delete;

    // The block to fill, room for kRecordsPerBlock records and kSlack bytes. Waits while every
    // block is waiting to be written. Throws the writer's error.
    char* freeBlock();
    // Hands the block last taken, its first `records` records, to the writer.
    void submit(std::size_t records);
    // Waits until everything handed over is written. Throws the writer's error.
    void finish();

private:
    struct Filled {
        std::size_t block;
        std::size_t bytes;
    };
    void writeBlocks();
    void throwIfFailed();  // with the lock held

    TextWriter& out_;
    std::vector<char> memory_;
    std::vector<std::size_t> free_;
    std::deque<Filled> filled_;
    std::size_t current_ = kBlocks;  // the block being filled, kBlocks for none
    bool stopping_ = false;
    bool writing_ = false;
    std::exception_ptr error_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread writer_;
};

}  // namespace gleaner
