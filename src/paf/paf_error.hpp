#pragma once
// The PAF set's own errors, as kinds of FileError: a set whose records do not hold together,
// and a set that has reached one of its limits. Either is raised before anything of the
// filing is written.
#include <string>
#include <string_view>

#include "files/file_error.hpp"

namespace gleaner {

// The records of a data file are damaged: a count that is not a number or lies beyond the
// file, a link out of range, a loop.
inline FileError setDamaged(std::string_view fileName, std::string_view what) {
    return FileError(ErrorKind::SetDamaged, std::string(fileName),
                     "is damaged: " + std::string(what));
}

// A further name node, note block or individual would pass the limit of its file.
inline FileError setFull(std::string_view fileName, std::string_view what) {
    return FileError(ErrorKind::SetFull, std::string(fileName), "is full: " + std::string(what));
}

}  // namespace gleaner
