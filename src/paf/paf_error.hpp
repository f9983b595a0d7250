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
    // The message is the file's name followed by `rest` (" is damaged: ...").
    PafError(std::string_view fileName, std::string_view rest)
        : std::runtime_error(std::string(fileName) + std::string(rest)),
          fileName_(fileName),
          rest_(rest) {}
    // The data file concerned, as the raiser named it.
    const std::string& fileName() const { return fileName_; }
    // The message after the file name, for naming the file another way.
    const std::string& rest() const { return rest_; }

private:
    std::string fileName_;
    std::string rest_;
};

// The records of a data file are damaged: a count that is not a number or lies beyond the
// file, a link out of range, a loop.
class PafFormatError : public PafError {
public:
    PafFormatError(std::string_view fileName, std::string_view what)
        : PafError(fileName, " is damaged: " + std::string(what)) {}
};

// A further name node, note block or individual would pass the limit of its file.
class PafFullError : public PafError {
public:
    PafFullError(std::string_view fileName, std::string_view what)
        : PafError(fileName, " is full: " + std::string(what)) {}
};

}  // namespace gleaner
