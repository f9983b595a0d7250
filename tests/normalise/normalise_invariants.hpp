#pragma once
// What must hold for any input to the date normaliser, the state abbreviator and the date
// packing. Shared by the random-input test and the libFuzzer target.
#include <cstdint>
#include <string>
#include <string_view>

#include "normalise/date_normaliser.hpp"
#include "normalise/state_names.hpp"
#include "normalise/whole_date_reading.hpp"
#include "paf/date_packing.hpp"

namespace gleaner {

// The date parts that four packed bytes hold.
inline DateParts unpackDate(const PackedDate& bytes) {
    const std::uint32_t v = std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                            std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
    return {static_cast<int>(v >> 20), static_cast<int>(v >> 15 & 31),
            static_cast<int>(v >> 10 & 31), static_cast<int>(v & 255),
            static_cast<DateQualifier>(v >> 8 & 3)};
}

// The first broken rule for one date, or an empty text.
inline std::string dateViolation(const NormalisedDate& date, std::string_view input) {
    if (date.text.size() > input.size() + 16) return "result text grew beyond its pieces";
    if (date.text == "See Notes") {
        if (!(date.parts == DateParts{0, kSeeNotesMonth, 0, 0, DateQualifier::Plain})) {
            return "See Notes with other parts";
        }
        return {};
    }
    // Every date shown is a real date, its text is the standard text of its parts, and its
    // packed bytes read back as the same date.
    if (!isRealDate(date.parts)) return "a shown date is not a real date";
    if (date.text != standardDateText(date.parts)) return "shown text and parts differ";
    if (standardDateText(unpackDate(packDate(date.parts))) != date.text) {
        return "the packed date reads back as another date";
    }
    return {};
}

// The first broken rule for this input, or an empty text.
inline std::string normaliseInvariantViolation(std::string_view input) {
    for (const NumberOrder order : {NumberOrder::MonthFirst, NumberOrder::DayFirst}) {
        for (const TextEnd end : {TextEnd::Whole, TextEnd::Cut}) {
            std::string violation = dateViolation(normaliseDate(input, {order, end}), input);
            if (!violation.empty()) return violation;
        }
    }
    const std::string state = abbreviateState(input);
    if (state != input && state.size() != 2) return "state became neither itself nor two letters";
    return {};
}

}  // namespace gleaner
