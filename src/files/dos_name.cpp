#include "files/dos_name.hpp"

#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>

#include "files/file_error.hpp"

namespace gleaner {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isSeparator(char c) { return c == '\\' || c == '/'; }

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

bool entryExists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The entry of `directory` that matches `name` ignoring ASCII letter case: the name itself
// when it exists, else the least such entry (so the choice does not depend on listing
// order), else nothing.
std::optional<std::string> matchingEntry(const std::filesystem::path& directory,
                                         const std::string& name) {
    const std::filesystem::path lookIn = directory.empty() ? std::filesystem::path(".") : directory;
    if (entryExists(lookIn / name)) return name;
    std::error_code error;
    std::filesystem::directory_iterator entries(lookIn, error);
    std::optional<std::string> best;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string candidate = entries->path().filename().string();
        if (equalIgnoringAsciiCase(candidate, name) && (!best || candidate < *best)) {
            best = std::move(candidate);
        }
    }
    return best;
}

}  // namespace

bool isDriveText(std::string_view typed) {
    return !typed.empty() && typed.size() <= 2 && isAsciiLetter(typed[0]) &&
           (typed.size() == 1 || typed[1] == ':');
}

std::filesystem::path hostPath(std::string_view dosName,
                               const std::filesystem::path& startDirectory) {
    if (dosName.empty()) throw FileError(ErrorKind::BadFileName, "", "empty file name");
    if (dosName.find('\0') != std::string_view::npos) {
        // The host would cut the name at the NUL and reach another file.
        throw FileError(ErrorKind::BadFileName, std::string(dosName), "NUL byte in file name");
    }

    std::filesystem::path result = startDirectory;
    std::string_view rest = dosName;
    if (rest.size() >= 2 && isAsciiLetter(rest[0]) && rest[1] == ':') {
        rest.remove_prefix(2);  // the drive, with or without a root after it, is the start
    } else if (rest.front() == '/') {
        result = "/";
    }

    bool resolving = true;  // stops at the first component that does not exist
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !isSeparator(rest[end])) ++end;
        const std::string component(rest.substr(0, end));
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        if (component.empty()) continue;

        if (resolving) {
            if (std::optional<std::string> found = matchingEntry(result, component)) {
                result /= *found;
                continue;
            }
            resolving = false;
        }
        result /= component;
    }
    return result;
}

}  // namespace gleaner
