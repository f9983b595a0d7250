#include "files/file_error.hpp"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace gleaner {

namespace {

// True when the directory that would hold the file exists; a bare name lives in the
// current directory, which always does.
bool parentDirectoryExists(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    if (parent.empty()) return true;
    struct stat info {};
    return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

FileError::FileError(ErrorKind kind, std::string file, std::string hostText, ErrorPlace place)
    // A set's own errors read as a sentence about the file ("X is damaged: ...").
    : std::runtime_error(file + (isSetKind(kind) ? " " : ": ") + hostText),
      kind_(kind),
      file_(std::move(file)),
      hostText_(std::move(hostText)),
      place_(place) {}

ErrorKind FileError::kindOf(int hostErrno) {
    switch (hostErrno) {
    case ENOENT: return ErrorKind::FileNotFound;
    case ENOTDIR: return ErrorKind::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return ErrorKind::AccessError;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return ErrorKind::DiskFull;
    case EIO: return ErrorKind::DeviceIo;
    case EMFILE:
    case ENFILE: return ErrorKind::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL: return ErrorKind::BadFileName;
    }
    return ErrorKind::Other;
}

FileError FileError::fromErrno(int hostErrno, const NamedPath& file) {
    ErrorKind kind = kindOf(hostErrno);
    if (kind == ErrorKind::FileNotFound && !parentDirectoryExists(file.host)) {
        kind = ErrorKind::PathNotFound;
    }
    // The generic category gives the host's strerror text without its shared buffer.
    return FileError(kind, file.shown,
                     std::error_code(hostErrno, std::generic_category()).message());
}

void throwHostError(int hostErrno, const NamedPath& file) {
    throw FileError::fromErrno(hostErrno, file);
}

}  // namespace gleaner
