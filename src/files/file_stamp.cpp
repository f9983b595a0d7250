#include "files/file_stamp.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "files/file_error.hpp"

namespace gleaner {

namespace {

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileStamp stampOf(const NamedPath& path) {
    struct stat info {};
    if (::stat(path.host.c_str(), &info) != 0) throw FileError::fromErrno(errno, path);
    return FileStamp{static_cast<std::uint64_t>(info.st_dev),
                     static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size), nanoseconds(info.st_mtim),
                     nanoseconds(info.st_ctim)};
}

}  // namespace gleaner
