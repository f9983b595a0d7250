#pragma once
// A host path together with the name its errors show: the file as the user named it, or the
// host path itself where the user named no file.
#include <filesystem>
#include <string>
#include <utility>

namespace gleaner {

struct NamedPath {
    std::filesystem::path host;
    std::string shown;

    NamedPath() = default;
    NamedPath(std::filesystem::path
                  hostPath)  // NOLINT(google-explicit-constructor): a plain path shows itself
        : host(std::move(hostPath)), shown(host.string()) {}
    NamedPath(std::filesystem::path hostPath, std::string shownName)
        : host(std::move(hostPath)), shown(std::move(shownName)) {}
};

}  // namespace gleaner
