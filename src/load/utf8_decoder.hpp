#pragma once
// Decoding UTF-8 into the PC set, sixty-four bytes a step where they are ASCII, or into code
// points.
#include <stdexcept>
#include <string>
#include <string_view>

#include "load/counting_decoder.hpp"

namespace gleaner {

// Thrown by a decoder that was to find out whether the text is UTF-8, at its first byte that
// is not.
struct NotUtf8 : std::runtime_error {
    NotUtf8() : std::runtime_error("the text is not UTF-8") {}
};

// UTF-8. A strict decoder throws NotUtf8 at the first malformed sequence; any other puts `?`
// for each malformed byte.
class Utf8Decoder : public CountingDecoder {
public:
    explicit Utf8Decoder(bool strict) : strict_(strict) {}
    std::size_t decode(std::string_view bytes, bool last, char* out) override;
    bool keepsAscii() const override { return pending_.empty(); }
    void decodeCodePoints(std::string_view bytes, bool last, std::u32string& out) override;
    bool isUtf8() const override { return true; }

private:
    void malformed(char*& out);
    // The piece, behind what the last piece held back (kept in `joined` when there is any).
    std::string_view afterPending(std::string_view bytes, std::string& joined);
    // Decodes the sequence at p, or puts `?` for a malformed byte; false when the rest of the
    // piece is kept for the next call.
    bool decodeOne(const unsigned char*& p, const unsigned char* end, bool last, char*& to);
    bool strict_;
    std::string pending_;  // the start of a sequence cut off by the end of the last piece
};

}  // namespace gleaner
