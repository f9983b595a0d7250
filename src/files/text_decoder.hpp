#pragma once
// The decoders that turn the bytes of a text file into the bytes its lines are cut from.
#include <cstddef>
#include <string_view>

namespace gleaner {

// Turns the bytes of a text file into the bytes its lines are cut from, piece by piece as
// they are read.
class TextDecoder {
public:
    // Room the output of one call needs beyond the length of the bytes given.
    static constexpr std::size_t kExtraRoom = 8;

    virtual ~TextDecoder() = default;
    // Writes the decoded form of `bytes` to `out`, which has room for bytes.size() +
    // kExtraRoom bytes, and returns how many it wrote. What does not fit, and a sequence cut
    // off by the end of `bytes`, is kept for the next call; `last` says that no bytes follow
    // (it is given again until a call writes nothing).
    virtual std::size_t decode(std::string_view bytes, bool last, char* out) = 0;
    // True when bytes 0-127 given now would decode to themselves, so that a run of them may
    // be taken as it is without a call.
    virtual bool keepsAscii() const { return false; }
};

}  // namespace gleaner
