#pragma once
// The temporary file of an append, in the directory of the GEDCOM file: created new, never
// through an existing name or a symbolic link, and removed again unless it has replaced the
// GEDCOM file.
#include <filesystem>
#include <string_view>
#include <sys/stat.h>

namespace gleaner {

class ScratchFile {
public:
    // Takes the first free name of GED.TEM, GED1.TEM, ... GED99.TEM. Throws FileError.
    explicit ScratchFile(const std::filesystem::path& directory);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Buffered writing; throws FileError.
    void write(std::string_view bytes);
    // Gives the file the mode and owner of the old one, puts it on the disk and renames it
    // over the target.
    void replace(const std::filesystem::path& target, const struct stat& old);

private:
    void flush();

    std::filesystem::path path_;
    int fd_ = -1;
    bool renamed_ = false;
    std::string buffer_;
};

}  // namespace gleaner
