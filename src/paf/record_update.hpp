#pragma once
// One record to write into a PAF data file, as planned before any write is made.
#include <cstdint>
#include <string>

namespace gleaner {

struct RecordUpdate {
    std::int64_t record;  // record number, from 1
    std::string bytes;    // the whole record
    bool operator==(const RecordUpdate&) const = default;
};

}  // namespace gleaner
