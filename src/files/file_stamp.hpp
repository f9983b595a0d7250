#pragma once
// What tells one state of a file from another without reading it: which file it is, its
// length and the times of its last change. A file written since it was stamped (by this
// program or another) shows a different stamp, as far as the host's clock can tell.
#include <cstdint>
#include <filesystem>

#include "files/named_path.hpp"

namespace gleaner {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::int64_t changed = 0;   // the inode's change time, likewise
    bool operator==(const FileStamp&) const = default;
};

// Throws FileError when the file cannot be examined.
FileStamp stampOf(const NamedPath& path);

}  // namespace gleaner
