#include "files/host_fd.hpp"

#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_error.hpp"

namespace gleaner::hostfd {

namespace {

constexpr mode_t kNewFileMode = 0644;

// One open call, retried on EINTR; -1 with errno set on failure.
int openRaw(const std::filesystem::path& path, int flags) {
    for (;;) {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

// Refuses directories and puts the descriptor back into blocking mode.
UniqueFd finishOpen(UniqueFd fd, const NamedPath& path) {
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throwHostError(errno, path);
    if (S_ISDIR(info.st_mode)) throwHostError(EISDIR, path);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        throwHostError(errno, path);
    return fd;
}

bool isSymlink(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

UniqueFd openFile(const NamedPath& path, int flags) {
    const int fd = openRaw(path.host, flags);
    if (fd < 0) throwHostError(errno, path);
    return finishOpen(UniqueFd(fd), path);
}

UniqueFd openScratch(const std::filesystem::path& path, int accessMode) {
    int fd = openRaw(path, accessMode | O_CREAT | O_NOFOLLOW);
    if (fd < 0 && errno == ELOOP && isSymlink(path)) {
        // Replace the link itself; O_EXCL makes sure no link put back meanwhile is followed.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) throwHostError(errno, path);
        fd = openRaw(path, accessMode | O_CREAT | O_EXCL | O_NOFOLLOW);
    }
    if (fd < 0) throwHostError(errno, path);
    return finishOpen(UniqueFd(fd), path);
}

std::size_t readAt(int fd, char* data, std::size_t size, std::int64_t offset,
                   const NamedPath& path) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size - done,
                                    static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (got < 0) {
            if (errno == EINTR) continue;
            throwHostError(errno, path);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::size_t readSome(int fd, char* data, std::size_t size, const std::filesystem::path& path) {
    for (;;) {
        const ssize_t got = ::read(fd, data, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throwHostError(errno, path);
    }
}

void writeAll(int fd, std::string_view bytes, std::int64_t offset, const NamedPath& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const char* data = bytes.data() + done;
        const std::size_t rest = bytes.size() - done;
        const ssize_t put =
            offset < 0 ? ::write(fd, data, rest)
                       : ::pwrite(fd, data, rest,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (put < 0) {
            if (errno == EINTR) continue;
            throwHostError(errno, path);
        }
        if (put == 0)
            throwHostError(EIO, path);  // no progress and no error: give up rather than spin
        done += static_cast<std::size_t>(put);
    }
}

std::int64_t sizeOf(int fd, const NamedPath& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) throwHostError(errno, path);
    return static_cast<std::int64_t>(info.st_size);
}

void syncFile(int fd, const NamedPath& path) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) throwHostError(errno, path);
    }
}

void truncateTo(int fd, std::int64_t size, const NamedPath& path) {
    while (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) throwHostError(errno, path);
    }
}

bool tryLock(int fd, const NamedPath& path) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) throwHostError(errno, path);
    }
    return true;
}

void syncDirectory(const std::filesystem::path& directory) {
    const std::filesystem::path name = directory.empty() ? std::filesystem::path(".") : directory;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throwHostError(errno, name);
    UniqueFd owner(fd);
    // Some file systems cannot sync a directory (EINVAL); their renames are as durable as
    // they get.
    while (::fsync(owner.get()) != 0) {
        if (errno == EINVAL) break;
        if (errno != EINTR) throwHostError(errno, name);
    }
    owner.close(name);
}

void makeDirectory(const NamedPath& path) {
    if (::mkdir(path.host.c_str(), 0777) != 0) throwHostError(errno, path);
    syncDirectory(path.host.parent_path());
}

}  // namespace gleaner::hostfd
