#pragma once
// Record 1 of INDIV2.DAT or NOTES2.DAT read and its record count checked against the file,
// before anything is appended to it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/named_path.hpp"
#include "paf/paf_format.hpp"

namespace gleaner {

struct CountedFile {
    std::string header;  // record 1 as it is on the disk
    std::int64_t count = 0;
};

// How a file's count is read and what it covers, and what is counted, for the message.
struct CountRule {
    paf::CountField field;
    std::string_view what;
};

// Reads record 1 (at least `recordLength` bytes are expected there). Throws FileError when
// the file cannot be read, a damaged-set FileError when the count is not a number, is above
// `rule.most`, covers records beyond the end of the file, or the file holds more than it covers.
CountedFile readCountedFile(const NamedPath& file, std::size_t recordLength, const CountRule& rule);

}  // namespace gleaner
