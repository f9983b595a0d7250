#pragma once
// The work folder's TXTIN, held locked for the whole run, so that a second copy started in the
// same folder finds it taken and touches nothing.
#include <filesystem>
#include <optional>

#include "files/unique_fd.hpp"

namespace gleaner {

class WorkFolderLock {
public:
    // Opens the work file (created when missing, never through a symbolic link, never cut
    // short) and locks it; nothing when another copy holds it. Throws FileError.
    static std::optional<WorkFolderLock> take(const std::filesystem::path& workPath);

    // A run that never loaded a text leaves no empty work file behind.
    ~WorkFolderLock();
    WorkFolderLock(WorkFolderLock&&) noexcept = default;
    WorkFolderLock& operator=(WorkFolderLock&&) noexcept = default;

private:
    WorkFolderLock(UniqueFd fd, std::filesystem::path path)
        : fd_(std::move(fd)), path_(std::move(path)) {}
    UniqueFd fd_;
    std::filesystem::path path_;
};

}  // namespace gleaner
