#pragma once
// DOS-style names as the user types them, mapped to host paths in this one place.
#include <filesystem>
#include <string>
#include <string_view>

namespace gleaner {

// The host path for a typed name: "\" and "/" both separate directories; a leading drive
// letter and colon ("C:") stands for the start directory; a name that does not exist exactly
// uses a directory entry that differs only in ASCII letter case. New names keep their case.
// An empty name throws FileError(BadFileName).
std::filesystem::path hostPath(std::string_view dosName,
                               const std::filesystem::path& startDirectory);

// A typed drive: its letter alone ("C") or with its colon ("C:").
bool isDriveText(std::string_view typed);

}  // namespace gleaner
