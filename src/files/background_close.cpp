#include "files/background_close.hpp"

#include <utility>

namespace gleaner {

void BackgroundClose::close(UniqueFd file) {
    wait();
    closing_ = std::thread([file = std::move(file)]() mutable { file.reset(); });
}

void BackgroundClose::wait() {
    if (closing_.joinable()) closing_.join();
}

}  // namespace gleaner
