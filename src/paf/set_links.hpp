#pragma once
// The links of a set's individual records: the name and place nodes each points at, and its
// chain of note blocks. Every node within the name count; every block of a chain within the
// note count, never block 1 (the empty block of a new set), never a block of another chain,
// never the chain's own again. Checked by `--check` in full, and before a run's filings.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_stamp.hpp"
#include "paf/paf_path.hpp"

namespace gleaner {

struct LinkFault {
    std::string_view file;  // the file whose record holds the link: INDIV2.DAT or NOTES2.DAT
    std::string what;       // "individual 3 points at byte 1 to node 9, beyond the name count"
    // For a link that reaches past a count (to a record a filing would create), what row 12
    // says of it: "individual 3 links past the name count"; empty for the other faults.
    std::string pastCount;
};

// The faults of the counted individual records (those the bytes hold) against the counts.
std::vector<LinkFault> individualLinkFaults(std::string_view individuals,
                                            std::int64_t individualCount, std::string_view notes,
                                            std::int64_t nameCount, std::int64_t blockCount);

// The link check of a run of filings: the set is read and checked only when one of INDIV2.DAT,
// NAME2.DAT and NOTES2.DAT changed since it was last found sound; a filing of the run keeps
// the links sound, so it only takes the files' new stamps.
class CheckedLinks {
public:
    // Throws a damaged-set FileError naming the file and the fault when a link reaches past
    // its count, and FileError when a file cannot be read. A count that is not a number is
    // left to the filing's own reading, which names it.
    void check(const PafFiles& files);
    // A filing of this run has written the files.
    void written(const PafFiles& files);
    void forget() { stamps_.reset(); }

private:
    std::optional<std::array<FileStamp, 3>> stamps_;  // as last found sound
};

}  // namespace gleaner
