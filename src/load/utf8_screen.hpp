#pragma once
// A block of UTF-8 looked at once, 64 bytes a step, so that the lines of it that need no
// change on their way into the work file are found without decoding them: one bit a byte for
// the line ends (CR, LF, character 26), for the bytes that continue a character, and for the
// bytes that need care. A line without a byte that needs care holds only ASCII and two-byte
// characters that are narrow and stable in normalisation form C (Latin, Greek, Cyrillic),
// each whole: its bytes are its record's, one cell a character.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gleaner {

struct ScreenedUtf8 {
    // Bytes past the end of the block that must be writable (screen() sets them to 0).
    static constexpr std::size_t kPadding = 64;
    // Bit i of word i / 64 for byte i of the block.
    std::vector<std::uint64_t> lineEnds, continuing, care;

    // Whether any byte of [from, to) needs care.
    bool anyCare(std::size_t from, std::size_t to) const;
    // Where the character after the first `characters` characters from `from` starts, or `to`
    // when [from, to) holds no more than that.
    std::size_t afterCharacters(std::size_t from, std::size_t to, std::size_t characters) const;
};

// Looks at data[0, size); a character cut by either end of the block needs care. data must
// have kPadding writable bytes after size.
void screenUtf8(char* data, std::size_t size, ScreenedUtf8& out);

// Whether the screen takes a two-byte character (lead byte and continuing byte) as one that
// needs no care. For the tests: every such character must be narrow and stable in form C.
bool screenTakesAsPlain(unsigned char lead, unsigned char next);

}  // namespace gleaner
