#pragma once
// The base of the decoders: into the PC set a character the PC set lacks becomes a near PC
// character or `?`, and is counted; into code points every character is kept.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/text_decoder.hpp"

namespace gleaner {

// The PC forms of U+0000 to U+07FF, where nearly every letter of a European text lies, looked
// up once, each as the byte, whether it is stored and whether it counts as replaced.
struct alignas(4) QuickForm {
    std::uint8_t byte;
    std::uint8_t stored;
    std::uint8_t replaced;
};

const std::array<QuickForm, 0x800>& formsBelow0800();

// Thrown by the load when a piece decoded into the PC set held a character the PC set lacks
// (or a malformed sequence): the text needs the work file's Unicode layout.
struct NeedsUnicode : std::runtime_error {
    NeedsUnicode() : std::runtime_error("the text needs Unicode") {}
};

class CountingDecoder : public TextDecoder {
public:
    // Characters that had no PC form.
    std::uint64_t replaced() const { return replaced_; }
    // The code points of `bytes`, appended to `out` (a byte-order mark left out, a malformed
    // sequence as U+FFFD); a sequence cut off by the end of `bytes` waits for the next call,
    // unless `last` says none follows. A strict UTF-8 decoder throws NotUtf8 instead.
    virtual void decodeCodePoints(std::string_view bytes, bool last, std::u32string& out) = 0;
    // True for a decoder of UTF-8, whose text may be taken the faster way.
    virtual bool isUtf8() const { return false; }

protected:
    // Writes the PC form of the character (if it has one that is stored) and moves `out` on.
    void put(char32_t codePoint, char*& out);
    void countReplaced(std::uint64_t count) { replaced_ += count; }
    void putReplaced(char*& out) {
        *out++ = '?';
        ++replaced_;
    }

private:
    std::uint64_t replaced_ = 0;
};

}  // namespace gleaner
