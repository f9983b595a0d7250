#pragma once
// A block of UTF-8 looked at once, 64 bytes a step, so that the lines of it that need no
// change on their way into the work file are found without decoding them: one bit a byte for
// the line ends (CR, LF, character 26), for the bytes that continue a character, for the
// first bytes of wide characters and for the bytes that need care. A line without a byte that
// needs care holds only whole characters of the Basic Multilingual Plane that are stable in
// normalisation form C (no byte-order mark among them): its bytes are its records' bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gleaner {

struct ScreenedUtf8 {
    // Bytes past the end of the block that must be writable (screen() sets them to 0).
    static constexpr std::size_t kPadding = 64;
    // Bit i of word i / 64 for byte i of the block.
    std::vector<std::uint64_t> lineEnds, continuing, wide, care;

    // Whether any byte of [from, to) needs care.
    bool anyCare(std::size_t from, std::size_t to) const;
    // Where the record that starts at `from`, in a line that needs no care and ends at `to`,
    // ends: at the first character that finds no room in its 78 cells, or at `to`.
    std::size_t recordEnd(std::size_t from, std::size_t to) const;
};

// Looks at data[0, size); a character cut by either end of the block needs care. data must
// have kPadding writable bytes after size.
void screenUtf8(char* data, std::size_t size, ScreenedUtf8& out);

// Whether the vector test takes a two-byte character (lead byte and continuing byte) as one
// that needs no care without looking it up. For the tests: every such character must be narrow
// and stable in form C.
bool screenTakesAsPlain(unsigned char lead, unsigned char next);

}  // namespace gleaner
