#pragma once
// Record 1 of every PAF data file begins with a 21-byte header text: the record count as
// decimal text after one blank (bytes 1-10), then a second number that is always " 0"
// (bytes 11-21). Also the 16-bit little-endian integers of the record layouts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "paf/paf_format.hpp"

namespace gleaner {

using paf::kHeaderTextLength;
using paf::kMaxSixteenBit;

// The decimal number in bytes first..last (from 1) of the record, blanks and NULs ignored; nothing
// when those bytes hold anything but digits and blanks, or no digit at all.
std::optional<std::int64_t> headerCount(std::string_view record, std::size_t first,
                                        std::size_t last);

// The 21-byte header text of a new record 1: the count from byte 2, "0" at byte 12.
std::string headerText(std::int64_t count);

// Record 1 with the count field (bytes 1 to `last`, the last byte the count is read from)
// written anew: a blank, the digits, blanks; the rest of the record as it was.
std::string withCount(std::string record, std::int64_t count, std::size_t last);

// Two-byte signed little-endian integer at a position counted from 1.
int int16At(std::string_view record, std::size_t position);
void putInt16(std::string& record, std::size_t position, int value);

}  // namespace gleaner
