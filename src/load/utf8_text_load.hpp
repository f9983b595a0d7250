#pragma once
// A UTF-8 text into the work file's Unicode layout. The text is read in blocks of fixed size by
// a few threads at once, each of which screens the blocks it read (utf8_screen.hpp); the
// loading thread takes them in order and cuts the lines, and a writer thread writes each
// block's chunk. A line with no byte that needs care becomes its records as it was read: the
// chunk's entries point into the block, which is written as it is. Any other line (and one
// that goes on from one block into the next) is decoded, brought to form C and made anew.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace gleaner {

// The text is read in blocks of this many bytes.
inline constexpr std::size_t kUtf8LoadBlock = 256 * 1024;

class CountingDecoder;
class ContinuingRecords;
class TextWriter;

// Writes the records of the text (the open file `fd`, named `input` in errors, of `total`
// bytes) between the top and end markers to `out`, then the directory. Told how far it has
// got through `progress` (when given). Throws the decoder's NotUtf8 and any FileError.
void writeUtf8Records(int fd, const std::filesystem::path& input, std::uint64_t total,
                      CountingDecoder& decoder, TextWriter& out, ContinuingRecords& continuing,
                      const std::function<void(std::uint64_t, std::uint64_t)>& progress);

}  // namespace gleaner
