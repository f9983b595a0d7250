#pragma once
// Errors of the PAF set itself, as opposed to host file errors (FileError): a set whose
// records do not hold together, and a set that has reached one of its limits. Either is
// raised before anything of the filing is written.
#include <stdexcept>
#include <string>
#include <string_view>

namespace gleaner {

class PafError : public std::runtime_error {
public:
    PafError(std::string_view fileName, const std::string& message)
        : std::runtime_error(message), fileName_(fileName) {}
    // The data file concerned, as the program names it (NAME2.DAT).
    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
};

// The records of a data file are damaged: a count that is not a number or lies beyond the
// file, a link out of range, a cycle.
class PafFormatError : public PafError {
public:
    PafFormatError(std::string_view fileName, std::string_view what)
        : PafError(fileName, std::string(fileName) + " is damaged: " + std::string(what)) {}
};

// A further name node, note block or individual would pass the limit of its file.
class PafFullError : public PafError {
public:
    PafFullError(std::string_view fileName, std::string_view what)
        : PafError(fileName, std::string(what) + " (" + std::string(fileName) + ")") {}
};

}  // namespace gleaner
