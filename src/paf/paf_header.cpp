#include "paf/paf_header.hpp"

#include <algorithm>
#include <limits>

namespace gleaner {

std::optional<std::int64_t> headerCount(std::string_view record, std::size_t first,
                                        std::size_t last) {
    std::int64_t value = 0;
    bool anyDigit = false;
    for (std::size_t position = first; position <= last && position <= record.size(); ++position) {
        const char c = record[position - 1];
        if (c == ' ' || c == '\0') continue;  // a NUL reads as a blank
        if (c < '0' || c > '9') return std::nullopt;
        if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return std::nullopt;
        value = value * 10 + (c - '0');
        anyDigit = true;
    }
    if (!anyDigit) return std::nullopt;
    return value;
}

std::string headerText(std::int64_t count) {
    std::string text(kHeaderTextLength, ' ');
    const std::string digits = std::to_string(count);
    text.replace(1, digits.size(), digits);
    text[paf::kHeaderZeroPosition - 1] = '0';
    return text;
}

std::string withCount(std::string record, std::int64_t count, std::size_t last) {
    // Every byte the count is read from is written, so that no digit of the old count,
    // wherever in the field another program put it, is left to join the new one.
    std::string field = " " + std::to_string(count);
    field.resize(std::max(last, field.size()), ' ');
    record.replace(0, field.size(), field);
    return record;
}

int int16At(std::string_view record, std::size_t position) {
    const auto low = static_cast<unsigned char>(record[position - 1]);
    const auto high = static_cast<unsigned char>(record[position]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

void putInt16(std::string& record, std::size_t position, int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    record[position - 1] = static_cast<char>(bits & 0xFF);
    record[position] = static_cast<char>(bits >> 8);
}

}  // namespace gleaner
