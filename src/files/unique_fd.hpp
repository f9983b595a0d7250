#pragma once
// A host file descriptor with one owner: moved, never copied, and closed when its owner goes.
#include <filesystem>
#include <utility>

#include "files/named_path.hpp"

namespace gleaner {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes the descriptor; throws FileError naming the path when the host reports a failure.
    void close(const NamedPath& path);
    // Closes the descriptor and ignores any failure (destructors, error paths).
    void reset() noexcept;

private:
    int fd_ = -1;
};

}  // namespace gleaner
