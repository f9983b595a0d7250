#include "files/replacement_file.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
constexpr std::string_view kSuffix = ".TEM";
constexpr std::size_t kRandomLength = 6;

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What a stale temporary's name says about its run.
enum class Naming { NotOurs, Older, Current };

Naming namingOf(std::string_view name, std::string_view prefix, long& pid) {
    if (name.size() < prefix.size() + kSuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kSuffix)) {
        return Naming::NotOurs;
    }
    const std::string_view middle =
        name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    if (middle.empty() || (middle.size() <= 2 && allDigits(middle) && middle[0] != '0'))
        return Naming::Older;
    const std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos || !allDigits(middle.substr(0, dash)) || dash > 9)
        return Naming::NotOurs;
    const std::string_view random = middle.substr(dash + 1);
    if (random.size() != kRandomLength) return Naming::NotOurs;
    for (char c : random) {
        if (!isAlphanumeric(c)) return Naming::NotOurs;
    }
    pid = std::strtol(std::string(middle.substr(0, dash)).c_str(), nullptr, 10);
    return Naming::Current;
}

bool processRuns(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

}  // namespace

ReplacementFile::ReplacementFile(const std::filesystem::path& directory, std::string_view prefix) {
    std::string name =
        (directory / (std::string(prefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    name += kSuffix;
    // mkostemps creates with O_CREAT | O_EXCL and mode 0600, trying random names until one is free.
    int fd = -1;
    do {
        fd = ::mkostemps(name.data(), static_cast<int>(kSuffix.size()), O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throwHostError(errno, directory / (std::string(prefix) + "*.TEM"));
    path_ = name;
    fd_ = UniqueFd(fd);
    // Locked at once, so that a run sweeping stale temporaries leaves this one alone.
    try {
        hostfd::tryLock(fd_.get(), path_);
    } catch (...) {
        ::unlink(path_.c_str());
        throw;
    }
    buffer_.reserve(kBufferSize);
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::move(other.fd_)),
      committed_(std::exchange(other.committed_, true)),
      buffer_(std::move(other.buffer_)),
      written_(other.written_),
      writer_(std::move(other.writer_)) {}

ReplacementFile::~ReplacementFile() {
    if (!committed_ && !path_.empty()) ::unlink(path_.c_str());
}

void ReplacementFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t now = std::min(kBufferSize - buffer_.size(), bytes.size());
        buffer_.append(bytes.substr(0, now));
        bytes.remove_prefix(now);
        if (buffer_.size() == kBufferSize) handOver();
    }
}

void ReplacementFile::handOver() {
    if (!writer_) writer_ = std::make_unique<BackgroundWriter>(fd_.get(), path_);
    const auto size = static_cast<std::int64_t>(buffer_.size());
    writer_->write(buffer_, written_);
    written_ += size;
    buffer_.reserve(kBufferSize);
}

void ReplacementFile::flush() {
    if (!writer_) {
        put(buffer_);
        buffer_.clear();
        return;
    }
    if (!buffer_.empty()) handOver();
    writer_->finish();
}

void ReplacementFile::cut(std::int64_t at, std::size_t length) {
    flush();
    const auto gap = static_cast<std::int64_t>(length);
    std::string block(kBufferSize, '\0');
    for (std::int64_t from = at + gap; from < written_;) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(written_ - from, static_cast<std::int64_t>(block.size())));
        if (hostfd::readAt(fd_.get(), block.data(), want, from, path_) != want)
            throwHostError(EIO, path_);
        hostfd::writeAll(fd_.get(), std::string_view(block.data(), want), from - gap, path_);
        from += static_cast<std::int64_t>(want);
    }
    written_ -= gap;
    hostfd::truncateTo(fd_.get(), written_, path_);
}

void ReplacementFile::put(std::string_view bytes) {
    hostfd::writeAll(fd_.get(), bytes, written_, path_);
    written_ += static_cast<std::int64_t>(bytes.size());
}

void ReplacementFile::prepareCommit(const struct stat* old, SyncWrites sync) {
    flush();
    if (old != nullptr) {
        // Only the owner's own files can be handed on; otherwise the new file is the user's.
        [[maybe_unused]] const int modeSet = ::fchmod(fd_.get(), old->st_mode & 07777);
        [[maybe_unused]] const int ownerSet = ::fchown(fd_.get(), old->st_uid, old->st_gid);
    } else {
        // A new file gets the usual mode for new files, not the temporary's private one.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        [[maybe_unused]] const int modeSet = ::fchmod(fd_.get(), 0644 & ~mask);
    }
    if (sync == SyncWrites::Yes) hostfd::syncFile(fd_.get(), path_);
}

UniqueFd ReplacementFile::commitNew(const NamedPath& target, SyncWrites sync) {
    prepareCommit(nullptr, sync);
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.host.c_str(), RENAME_NOREPLACE) !=
        0) {
        if (errno == EEXIST) return {};
        if (errno != EINVAL && errno != ENOSYS) throwHostError(errno, target);
        // A file system without that rename: a link never replaces either.
        if (::link(path_.c_str(), target.host.c_str()) != 0) {
            if (errno == EEXIST) return {};
            throwHostError(errno, target);
        }
        ::unlink(path_.c_str());  // a name left here is swept up as a stale temporary
    }
    committed_ = true;
    if (sync == SyncWrites::Yes) hostfd::syncDirectory(target.host.parent_path());
    return std::move(fd_);
}

UniqueFd ReplacementFile::commit(const NamedPath& target, const struct stat* old, SyncWrites sync) {
    prepareCommit(old, sync);
    const bool synced = sync == SyncWrites::Yes;
    if (::rename(path_.c_str(), target.host.c_str()) != 0) throwHostError(errno, target);
    committed_ = true;
    if (synced) hostfd::syncDirectory(target.host.parent_path());
    return std::move(fd_);
}

void removeStaleTemporaries(const std::filesystem::path& directory, std::string_view prefix,
                            OlderNames older) {
    std::error_code error;
    const std::filesystem::path where = directory.empty() ? std::filesystem::path(".") : directory;
    for (std::filesystem::directory_iterator it(where, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        long pid = 0;
        const Naming naming = namingOf(name, prefix, pid);
        if (naming == Naming::NotOurs || (naming == Naming::Older && older == OlderNames::No) ||
            (naming == Naming::Current && processRuns(pid))) {
            continue;
        }
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        const UniqueFd file(fd);
        struct stat opened {};
        struct stat named {};
        try {
            if (!hostfd::tryLock(file.get(), it->path())) continue;
        } catch (const FileError&) { continue; }
        // Only the file that was checked goes, not one put under that name meanwhile.
        if (::fstat(file.get(), &opened) == 0 && ::lstat(it->path().c_str(), &named) == 0 &&
            S_ISREG(opened.st_mode) && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev) {
            ::unlink(it->path().c_str());
        }
    }
}

std::filesystem::path linkTarget(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return file;  // a new file
        throwHostError(errno, file);
    }
    if (!S_ISLNK(info.st_mode)) return file;
    char* resolved = ::realpath(file.c_str(), nullptr);
    if (resolved == nullptr) throwHostError(errno, file);
    std::filesystem::path target(resolved);
    std::free(resolved);
    return target;
}

}  // namespace gleaner
