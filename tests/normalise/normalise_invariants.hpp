#pragma once
// What must hold for any input to the date normaliser, the state abbreviator and the date
// packing. Shared by the random-input test and the libFuzzer target.
#include <cstdint>
#include <string>
#include <string_view>

#include "normalise/date_normaliser.hpp"
#include "normalise/state_names.hpp"
#include "paf/date_packing.hpp"

namespace gleaner {

struct DecodedDate {
    int year, month, day, qualifier, offset;
};

inline DecodedDate decodePackedDate(const PackedDate& bytes) {
    const std::uint32_t v = std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                            std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
    return {static_cast<int>(v >> 20), static_cast<int>(v >> 15 & 31),
            static_cast<int>(v >> 10 & 31), static_cast<int>(v >> 8 & 3),
            static_cast<int>(v & 255)};
}

// A packed part is the part as given or, for a part that is dropped, absent.
inline bool packedPartIsSound(int packed, int given, int absent) {
    return packed == given || packed == absent;
}

// The first broken rule for this input, or an empty text.
inline std::string normaliseInvariantViolation(std::string_view input) {
    const NormalisedDate date = normaliseDate(input);
    // Every piece of the text is either cut short or the digits of a bounded number.
    if (date.text.size() > 2 * input.size() + 80) return "result text grew beyond its pieces";
    if (date.text == "See Notes" &&
        !(date.parts == DateParts{0, SeeNotesMonth, 0, 0, DateQualifier::Plain})) {
        return "See Notes with other parts";
    }
    const int qualifier = static_cast<int>(date.parts.qualifier);
    if (qualifier < 0 || qualifier > 3) return "qualifier out of its range";

    const DateParts& p = date.parts;
    const DecodedDate packed = decodePackedDate(packDate(p));
    if (!packedPartIsSound(packed.year, p.year, 0)) return "year disturbed";
    if (!packedPartIsSound(packed.month, p.month, 0)) return "month disturbed";
    if (!packedPartIsSound(packed.day, p.day, 0)) return "day disturbed";
    if (!packedPartIsSound(packed.qualifier, qualifier, 2)) return "qualifier disturbed";
    if (!packedPartIsSound(packed.offset, p.dualYearOffset, 0)) return "offset disturbed";
    const bool fits = p.year > 0 && p.year <= 4095 && p.month > 0 && p.month <= 31 &&
                      p.day >= 0 && p.day <= 31 && p.dualYearOffset >= 0 &&
                      p.dualYearOffset <= 255;
    if (fits && !(packed.year == p.year && packed.month == p.month && packed.day == p.day &&
                  packed.qualifier == qualifier && packed.offset == p.dualYearOffset)) {
        return "a date that fits was not packed whole";
    }

    const std::string state = abbreviateState(input);
    if (state != input && state.size() != 2) return "state became neither itself nor two letters";
    return {};
}

}  // namespace gleaner
