#include "app/work_lock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"

namespace gleaner {

namespace {

int openNoFollow(const std::filesystem::path& path, int flags) {
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | flags, 0644);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

}  // namespace

std::optional<WorkFolderLock> WorkFolderLock::take(const std::filesystem::path& workPath) {
    int fd = openNoFollow(workPath, O_CREAT);
    if (fd < 0 && errno == ELOOP) {
        // A symbolic link of that name is replaced, as loading the text would replace it.
        if (::unlink(workPath.c_str()) != 0 && errno != ENOENT) throwHostError(errno, workPath);
        fd = openNoFollow(workPath, O_CREAT | O_EXCL);
    }
    if (fd < 0) throwHostError(errno, workPath);
    UniqueFd file(fd);
    if (!hostfd::tryLock(file.get(), workPath)) return std::nullopt;
    return WorkFolderLock(std::move(file), workPath);
}

WorkFolderLock::~WorkFolderLock() {
    if (!fd_.isOpen()) return;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_.get(), &held) == 0 && held.st_size == 0 &&
        ::lstat(path_.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
        ::unlink(path_.c_str());
    }
}

}  // namespace gleaner
