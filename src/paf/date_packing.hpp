#pragma once
// A date's numeric parts packed into the four bytes of a PAF individual record.
#include <array>
#include <cstdint>

#include "model/date_parts.hpp"

namespace gleaner {

using PackedDate = std::array<std::uint8_t, 4>;

// A part that does not fit its bits is packed as absent; neighbouring parts stay intact.
PackedDate packDate(DateParts parts);

}  // namespace gleaner
