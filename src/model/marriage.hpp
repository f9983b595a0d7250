#pragma once
// The marriage of a couple: its date and place as the form captured them.
#include <array>
#include <string>

#include "model/date_parts.hpp"
#include "model/marked_from.hpp"

namespace gleaner {

inline constexpr int kMarriagePlaceParts = 4;

struct Marriage {
    std::string date;  // as the date normaliser wrote it
    DateParts dateParts;
    std::array<std::string, kMarriagePlaceParts> place{};  // the four parts, the state third
    MarkedFrom dateFrom;
    std::array<MarkedFrom, kMarriagePlaceParts> placeFrom{};

    bool anyMarked() const {
        for (const MarkedFrom& from : placeFrom)
            if (from.marked()) return true;
        return dateFrom.marked();
    }
    bool empty() const {
        for (const std::string& part : place)
            if (!part.empty()) return false;
        return date.empty();
    }
};

}  // namespace gleaner
