#pragma once
// Closing a file on a thread of its own. The last close of a large file that has been replaced
// (renamed over) frees its pages and its blocks, which takes a while and which nobody needs to
// wait for.
#include <thread>

#include "files/unique_fd.hpp"

namespace gleaner {

class BackgroundClose {
public:
    BackgroundClose() = default;
    // Waits for the close under way.
    ~BackgroundClose() { wait(); }
    BackgroundClose(const BackgroundClose&) = delete;
    BackgroundClose& operator=(const BackgroundClose&) = delete;

    // Closes the file without waiting, once the close before it is done.
    void close(UniqueFd file);

private:
    void wait();
    std::thread closing_;
};

}  // namespace gleaner
