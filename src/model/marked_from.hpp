#pragma once
// Where in the text a value was read: the lines of the text file (not the window's rows) that
// the marked block covered, and the words it held.
#include <algorithm>
#include <cstdint>
#include <string>

namespace gleaner {

struct MarkedFrom {
    std::int64_t firstLine = 0;  // 0: the value was not marked (typed, or empty)
    std::int64_t lastLine = 0;
    std::string words;  // the block as marked, before any rewriting

    bool marked() const { return firstLine > 0; }
    // Takes in the lines of another block stored into the same place (a note line).
    void widen(const MarkedFrom& other) {
        if (!other.marked()) return;
        firstLine = marked() ? std::min(firstLine, other.firstLine) : other.firstLine;
        lastLine = std::max(lastLine, other.lastLine);
    }
};

}  // namespace gleaner
