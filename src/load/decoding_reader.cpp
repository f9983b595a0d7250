#include "load/decoding_reader.hpp"

#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/host_fd.hpp"
#include "load/text_decoding.hpp"

namespace gleaner {

namespace {

// The length of the run of bytes 0-127 that `bytes` starts with.
std::size_t asciiPrefix(const char* bytes, std::size_t size) {
    std::size_t at = 0;
#if defined(__SSE2__)
    for (; size - at >= 16; at += 16) {
        const int high =
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)));
        if (high != 0)
            return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(high)));
    }
#endif
    while (at < size && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    return at;
}

}  // namespace

DecodingReader::DecodingReader(int fd, const std::filesystem::path& path, CountingDecoder* decoder)
    : fd_(fd), path_(path), decoder_(decoder), memory_(kBlocks * kBlockBytes) {
    // The last block is the decoder's spare, the one it decodes into.
    for (std::size_t b = 0; b + 1 < kBlocks; ++b) free_.push_back(b);
    if (decoder_) decodingThread_ = std::thread([this] { decodeBlocks(); });
    readingThread_ = std::thread([this] { readBlocks(); });
}

DecodingReader::~DecodingReader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    freed_.notify_all();
    toDecodeAdded_.notify_all();
    readingThread_.join();
    if (decodingThread_.joinable()) decodingThread_.join();
}

DecodingReader::Block DecodingReader::next() {
    std::unique_lock lock(mutex_);
    if (taken_ != kNone) giveBack(std::exchange(taken_, kNone));
    decodedAdded_.wait(lock, [this] { return !decoded_.empty(); });
    const Filled block = decoded_.front();
    decoded_.pop_front();
    if (block.error) std::rethrow_exception(block.error);
    return give(block);
}

void DecodingReader::readBlocks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const std::size_t block = freeBlock(lock, free_.empty() ? kRefill : 1);
        if (block == kNone) return;
        lock.unlock();
        Filled read{block, 0, 0, 0, nullptr};
        try {
            read = readBlock(block);
        } catch (...) { read = {kNone, 0, bytesRead_, 0, std::current_exception()}; }
        lock.lock();
        if (read.error) giveBack(block);
        // With nothing at the decoding thread its state is settled: a block it would keep as
        // it is goes to the cut as it was read.
        if (!decoder_ || (!decoding_ && toDecode_.empty() && read.ascii == read.size &&
                          decoder_->keepsAscii())) {
            handOnDecoded(read);
        } else {
            toDecode_.push_back(read);
            toDecodeAdded_.notify_one();
        }
        if (read.size == 0) return;
    }
}

DecodingReader::Filled DecodingReader::readBlock(std::size_t block) {
    Filled read{block, 0, 0, 0, nullptr};
    read.size = hostfd::readSome(fd_, dataOf(block), kReadSize, path_);
    read.ascii = decoder_ ? asciiPrefix(dataOf(block), read.size) : read.size;
    bytesRead_ += read.size;
    read.bytesRead = bytesRead_;
    return read;
}

DecodingReader::Block DecodingReader::give(const Filled& filled) {
    taken_ = filled.block;
    return {dataOf(filled.block), filled.size, filled.bytesRead};
}

std::size_t DecodingReader::freeBlock(std::unique_lock<std::mutex>& lock, std::size_t wanted) {
    freeWanted_ = wanted;
    freed_.wait(lock, [this] { return stopping_ || free_.size() >= freeWanted_; });
    freeWanted_ = kNone;
    if (stopping_) return kNone;
    const std::size_t block = free_.back();
    free_.pop_back();
    return block;
}

void DecodingReader::giveBack(std::size_t block) {
    free_.push_back(block);
    if (free_.size() == freeWanted_) freed_.notify_one();
}

void DecodingReader::handOnDecoded(const Filled& filled) {
    decoded_.push_back(filled);
    decodedAdded_.notify_one();
}

void DecodingReader::decodeBlocks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        toDecodeAdded_.wait(lock, [this] { return stopping_ || !toDecode_.empty(); });
        if (stopping_) return;
        const Filled read = toDecode_.front();
        toDecode_.pop_front();
        if (read.error) {
            handOnDecoded(read);
            return;
        }
        decoding_ = true;
        try {
            decodeBlock(lock, read);
        } catch (...) {
            if (!lock.owns_lock()) lock.lock();
            decoding_ = false;
            handOnDecoded({kNone, 0, read.bytesRead, 0, std::current_exception()});
            return;
        }
        decoding_ = false;
        if (read.size == 0) return;
    }
}

void DecodingReader::decodeBlock(std::unique_lock<std::mutex>& lock, const Filled& read) {
    std::size_t raw = read.block;
    if (read.size == 0) {
        // The end: what the decoder still holds, until it gives nothing more.
        for (;;) {
            lock.unlock();
            const std::size_t size = decoder_->decode({}, true, dataOf(spare_));
            if (decoder_->replaced() > 0) throw NeedsUnicode();
            lock.lock();
            if (size == 0) break;
            handOnDecoded({std::exchange(spare_, raw), size, read.bytesRead, 0, nullptr});
            raw = freeBlock(lock, 1);
            if (raw == kNone) return;
        }
        handOnDecoded({raw, 0, read.bytesRead, 0, nullptr});
        return;
    }
    lock.unlock();
    // A leading run of ASCII that the decoder would keep as it is is copied; only the rest
    // is decoded. A block of nothing else goes on where it was read.
    const char* const bytes = dataOf(raw);
    const std::size_t ascii = decoder_->keepsAscii() ? read.ascii : 0;
    std::size_t size = read.size;
    if (ascii < read.size) {
        char* const out = dataOf(spare_);
        std::memcpy(out, bytes, ascii);
        size = ascii + decoder_->decode(std::string_view(bytes + ascii, read.size - ascii), false,
                                        out + ascii);
        if (decoder_->replaced() > 0) throw NeedsUnicode();
    }
    lock.lock();
    if (ascii < read.size) raw = std::exchange(spare_, raw);
    // A block that decoded to nothing is not handed on.
    if (size == 0)
        giveBack(raw);
    else
        handOnDecoded({raw, size, read.bytesRead, 0, nullptr});
}

}  // namespace gleaner
