#pragma once
// Checking a PAF set without changing it: the counts against the file sizes, the name tree's
// links and order, what the individual records point to, the note chains, and a journal left
// by a filing cut short (the set is then checked as playing the journal back will leave it).
#include <filesystem>
#include <string>
#include <vector>

namespace gleaner {

enum class SetHealth { Sound = 0, Damaged = 1, Unreadable = 2 };

struct SetCheck {
    SetHealth health = SetHealth::Sound;
    std::vector<std::string> lines;  // the report, one finding a line
};

// Checks the set in the host directory.
SetCheck checkPafSet(const std::filesystem::path& directory);

}  // namespace gleaner
