#include "files/unique_fd.hpp"

#include <cerrno>
#include <unistd.h>

#include "files/file_error.hpp"

namespace gleaner {

void UniqueFd::close(const NamedPath& path) {
    if (fd_ < 0) return;
    // After EINTR the descriptor is already released on Linux, so it is not closed again.
    if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) throwHostError(errno, path);
}

void UniqueFd::reset() noexcept {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace gleaner
