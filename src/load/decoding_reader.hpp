#pragma once
// A text read a block at a time by a thread of its own and, where a block is not plain ASCII
// that the decoder would keep as it is, decoded into the PC set by a second thread, while the
// loading thread cuts the blocks before into records. The loading thread then only cuts: an
// ASCII text is read ahead and handed over where it was read, and a UTF-8 text costs the load
// little more than an ASCII one. A failure (a FileError, NotUtf8 from a decoder that was to
// find out, or NeedsUnicode for a block with a character the PC set lacks) comes out of next(),
// in its place among the blocks.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "files/text_decoder.hpp"
#include "load/record_scanner.hpp"
#include "load/work_file_format.hpp"

namespace gleaner {

class CountingDecoder;

class DecodingReader {
public:
    // Bytes read from the file at a time.
    static constexpr std::size_t kReadSize = 128 * 1024;
    // Room before each block's bytes, where the loading thread may put the unfinished line of
    // the block before it (fewer than one record's bytes).
    static constexpr std::size_t kLead = kWorkRecordLength;

    struct Block {
        char* data;  // kLead bytes writable before it, RecordScanner::kReadPast readable after
        std::size_t size;         // 0: the text has ended
        std::uint64_t bytesRead;  // of the file, up to the end of this block
    };

    // Reads the open file `fd` (named `path` in errors), through the decoder, or byte for byte
    // without one. The file and the decoder must outlive the reader.
    DecodingReader(int fd, const std::filesystem::path& path, CountingDecoder* decoder);
    // Stops the reading and decoding threads; blocks not yet taken are dropped.
    ~DecodingReader();
    DecodingReader(const DecodingReader&) = delete;
    DecodingReader& operator=(const DecodingReader&) = delete;

    // The next block, in the file's order; the one given before is handed back to be filled
    // again. Throws the reader's error. Not called again after the block that ends the text.
    Block next();

private:
    static constexpr std::size_t kBlocks = 8;
    static constexpr std::size_t kBlockBytes =
        kLead + kReadSize + TextDecoder::kExtraRoom + RecordScanner::kReadPast;
    static constexpr std::size_t kNone = kBlocks;
    // Free blocks the reading thread waits for once it has run out, so that it is woken once
    // for a few blocks rather than for each.
    static constexpr std::size_t kRefill = kBlocks / 2;

    // A block on its way: the bytes read, or their decoded form, or the failure that ended
    // the reading or the decoding.
    struct Filled {
        std::size_t block;
        std::size_t size;
        std::uint64_t bytesRead;
        std::size_t ascii;  // of bytes read: how many at the start are 0-127
        std::exception_ptr error;
    };

    void readBlocks();
    // Reads the next block of the file into a free block. Without the lock.
    Filled readBlock(std::size_t block);
    void decodeBlocks();
    // Decodes the bytes read into the spare block (or, if they would come out as they are,
    // keeps them where they are) and hands the result on. With the lock held; the decoding
    // is done without it.
    void decodeBlock(std::unique_lock<std::mutex>& lock, const Filled& read);
    // Waits until `wanted` blocks are free and takes one; kNone when the reader is stopping.
    // One thread waits at a time: the decoding thread waits only after the last block was read.
    std::size_t freeBlock(std::unique_lock<std::mutex>& lock, std::size_t wanted);
    void giveBack(std::size_t block);          // with the lock held
    void handOnDecoded(const Filled& filled);  // with the lock held
    Block give(const Filled& filled);
    char* dataOf(std::size_t block) { return memory_.data() + block * kBlockBytes + kLead; }

    int fd_;
    const std::filesystem::path& path_;
    CountingDecoder* decoder_;
    std::vector<char> memory_;
    std::uint64_t bytesRead_ = 0;  // the reading thread's only
    std::vector<std::size_t> free_;
    std::deque<Filled> toDecode_;
    std::deque<Filled> decoded_;       // waiting to be taken by next()
    bool decoding_ = false;            // the decoding thread is at a block
    std::size_t taken_ = kNone;        // the block last given out
    std::size_t freeWanted_ = kNone;   // the free blocks a waiting thread waits for
    std::size_t spare_ = kBlocks - 1;  // the block the decoder decodes into next
    bool stopping_ = false;
    std::mutex mutex_;
    // One for each kind of waiting, so that a change wakes only the thread it concerns.
    std::condition_variable freed_, toDecodeAdded_, decodedAdded_;
    std::thread readingThread_;
    std::thread decodingThread_;
};

}  // namespace gleaner
