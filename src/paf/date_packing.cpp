#include "paf/date_packing.hpp"

namespace gleaner {

namespace {

int fitOrAbsent(int value, int largest) { return value >= 0 && value <= largest ? value : 0; }

}  // namespace

PackedDate packDate(DateParts parts) {
    // A part too large (or negative) for its bits is dropped rather than let into its
    // neighbour's bits; the rules below then treat it as absent.
    int year = fitOrAbsent(parts.year, 4095);
    int month = fitOrAbsent(parts.month, 31);
    int day = fitOrAbsent(parts.day, 31);
    int offset = fitOrAbsent(parts.dualYearOffset, 255);
    int qualifier = static_cast<int>(parts.qualifier);
    if (qualifier < 0 || qualifier > 3) qualifier = static_cast<int>(DateQualifier::Plain);

    // No year: no month, alternate year or qualifier. No month: no day. A See Notes month
    // keeps its parts as they are.
    if (month != kSeeNotesMonth) {
        if (year == 0) {
            month = 0;
            offset = 0;
            qualifier = static_cast<int>(DateQualifier::Plain);
        }
        if (month == 0) day = 0;
    }

    const auto value =
        static_cast<std::uint32_t>(year) << 20 | static_cast<std::uint32_t>(month) << 15 |
        static_cast<std::uint32_t>(day) << 10 | static_cast<std::uint32_t>(qualifier) << 8 |
        static_cast<std::uint32_t>(offset);
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

}  // namespace gleaner
