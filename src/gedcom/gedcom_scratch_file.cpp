#include "gedcom/gedcom_scratch_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"

namespace gleaner {

namespace {

constexpr int kNames = 100;
constexpr std::size_t kBufferSize = 1 << 20;

[[noreturn]] void fail(int hostErrno, const std::filesystem::path& path) {
    throw FileError::fromErrno(hostErrno, path.string());
}

void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename is done; making it durable is the best we can do
    ::fsync(fd);
    hostfd::closeQuietly(fd);
}

}  // namespace

ScratchFile::ScratchFile(const std::filesystem::path& directory) {
    for (int n = 0; n < kNames; ++n) {
        path_ = directory / (n == 0 ? std::string("GED.TEM") : "GED" + std::to_string(n) + ".TEM");
        // O_EXCL never opens an existing name, a symbolic link included.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            buffer_.reserve(kBufferSize);
            return;
        }
        if (errno != EEXIST) fail(errno, path_);
    }
    fail(EEXIST, directory / "GED.TEM");
}

ScratchFile::~ScratchFile() {
    hostfd::closeQuietly(fd_);
    if (!renamed_) ::unlink(path_.c_str());
}

void ScratchFile::write(std::string_view bytes) {
    if (bytes.size() >= kBufferSize / 2) {
        flush();
        hostfd::writeAll(fd_, bytes, -1, path_);
        return;
    }
    if (buffer_.size() + bytes.size() > kBufferSize) flush();
    buffer_.append(bytes);
}

void ScratchFile::flush() {
    if (buffer_.empty()) return;
    hostfd::writeAll(fd_, buffer_, -1, path_);
    buffer_.clear();
}

void ScratchFile::replace(const std::filesystem::path& target, const struct stat& old) {
    flush();
    if (::fchmod(fd_, old.st_mode & 07777) != 0 || ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
        // Only the owner's own files can be handed on; the new file is then the user's.
    }
    hostfd::syncFile(fd_, path_);
    const int fd = fd_;
    fd_ = -1;
    hostfd::closeFile(fd, path_);
    if (::rename(path_.c_str(), target.c_str()) != 0) fail(errno, target);
    renamed_ = true;
    syncDirectory(target.parent_path());
}

}  // namespace gleaner
