#pragma once
// Record 1 of INDIV2.DAT or NOTES2.DAT read and its record count checked against the file,
// before anything is appended to it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gleaner {

struct CountedFile {
    std::string header;  // record 1 as it is on the disk
    std::int64_t count = 0;
};

// How a file's count is read and what it covers.
struct CountRule {
    std::size_t first, last;      // the bytes of record 1 that hold the count
    std::int64_t most;            // the largest count the file may hold
    std::int64_t recordsPerCount; // the count covers records up to
    std::int64_t recordsBesides;  //   recordsPerCount * count + recordsBesides
    std::string_view what;        // what is counted, for the message
};

// Reads record 1 (at least `recordLength` bytes are expected there). Throws FileError when
// the file cannot be read, a damaged-set FileError when the count is not a number, is above
// `rule.most`, covers records beyond the end of the file, or the file holds more than it covers.
CountedFile readCountedFile(const std::filesystem::path& file, std::size_t recordLength,
                            const CountRule& rule);

}  // namespace gleaner
