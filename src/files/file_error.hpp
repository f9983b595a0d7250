#pragma once
// The one error type of every file operation: an error kind taken from the host's error,
// the file it concerns, the host's own text, and the place in the program where it arose.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "files/named_path.hpp"

namespace gleaner {

// Error kinds. The three with routes of their own keep their classic numbers; every other
// host error keeps a kind of its own, so that a full disk never looks like a missing file.
enum class ErrorKind : int {
    FileNotFound = 53,
    AccessError = 75,
    PathNotFound = 76,
    BadFileName = 64,
    DiskFull = 61,
    DeviceIo = 57,
    TooManyFiles = 67,
    Other = 0,
    // The program's own, not the host's: a data set whose records do not hold together, and
    // one that has reached a limit of its format.
    SetDamaged = 1,
    SetFull = 2,
};

// Places the error trap tells apart, numbered for the last-resort message.
enum class ErrorPlace : int {
    Unknown = 0,
    InputLookup = 110,     // opening the input file to look it up
    LoadText = 160,        // loading the text into the work file
    ReadWorkFile = 170,    // reading the work file for the text window
    DeleteWorkFile = 190,  // deleting the work file at the exit
    GedcomProbe = 710,     // opening and measuring the GEDCOM file at set-up
    GedcomSetUp = 720,     // overwrite, append preparation, header
    GedcomWrite = 730,     // writing an individual record
    GedcomTrailer = 740,   // writing the trailer
    PafProbe = 610,        // opening INDIV2.DAT for the existence test
    PafFolder = 615,       // making the folder of a new set
    PafSetUp = 620,        // the rest of the PAF set-up: deleting, creating the set
    PafFiling = 630,       // filing a person into the PAF set
    TakeBack = 800,        // taking back a filing, from the PAF set or the GEDCOM file
};

class FileError : public std::runtime_error {
public:
    FileError(ErrorKind kind, std::string file, std::string hostText,
              ErrorPlace place = ErrorPlace::Unknown);

    ErrorKind kind() const { return kind_; }
    int kindNumber() const { return static_cast<int>(kind_); }
    const std::string& file() const { return file_; }
    const std::string& hostText() const { return hostText_; }
    ErrorPlace place() const { return place_; }
    void setPlace(ErrorPlace place) { place_ = place; }

    // The kind for a host errno value.
    static ErrorKind kindOf(int hostErrno);
    // An error built from errno after a failed host call on that file, naming it as shown.
    static FileError fromErrno(int hostErrno, const NamedPath& file);

private:
    ErrorKind kind_;
    std::string file_;
    std::string hostText_;
    ErrorPlace place_;
};

// Raises the error of a failed host call on that file, from its errno value.
[[noreturn]] void throwHostError(int hostErrno, const NamedPath& file);

// The kinds a data set raises of itself, before anything of an operation is written.
inline bool isSetKind(ErrorKind kind) {
    return kind == ErrorKind::SetDamaged || kind == ErrorKind::SetFull;
}

// The three kinds that a missing or refused name gives.
inline bool isNameKind(ErrorKind kind) {
    return kind == ErrorKind::FileNotFound || kind == ErrorKind::AccessError ||
           kind == ErrorKind::PathNotFound;
}

// Runs the operation; a FileError that leaves it without a place gets this one.
template <typename Operation>
decltype(auto) atPlace(ErrorPlace place, Operation&& operation) {
    try {
        return operation();
    } catch (FileError& error) {
        if (error.place() == ErrorPlace::Unknown) error.setPlace(place);
        throw;
    }
}

}  // namespace gleaner
