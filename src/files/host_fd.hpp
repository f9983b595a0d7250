#pragma once
// Thin wrappers over the host's file descriptor calls, shared by the record and text files:
// each retries on EINTR, finishes short transfers and turns a failure into a FileError.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "files/named_path.hpp"
#include "files/unique_fd.hpp"

namespace gleaner::hostfd {

// Opens with the given access and creation flags (mode 0644 for new files). A directory is
// refused as an access error, and a FIFO never blocks the open.
UniqueFd openFile(const NamedPath& path, int flags);
// Creates or opens a scratch file with the given access mode (O_RDWR or O_WRONLY); a file that
// exists already keeps its bytes until they are written over. A symbolic link of that name is
// removed and replaced, its target left untouched.
UniqueFd openScratch(const std::filesystem::path& path, int accessMode);

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
std::size_t readAt(int fd, char* data, std::size_t size, std::int64_t offset,
                   const NamedPath& path);
// Reads what is available, at most `size` bytes; 0 at the end of the file.
std::size_t readSome(int fd, char* data, std::size_t size, const std::filesystem::path& path);
// Writes every byte, at `offset`, or at the file position when offset is negative.
void writeAll(int fd, std::string_view bytes, std::int64_t offset, const NamedPath& path);

std::int64_t sizeOf(int fd, const NamedPath& path);
void syncFile(int fd, const NamedPath& path);
// Cuts the file to `size` bytes.
void truncateTo(int fd, std::int64_t size, const NamedPath& path);
// Takes an advisory lock (flock) on the open file without waiting; false when another open
// file, of this run or another, holds it. The lock lasts until the descriptor is closed.
bool tryLock(int fd, const NamedPath& path);
// Puts the directory's entries (a rename, a new or removed name) on the disk.
void syncDirectory(const std::filesystem::path& directory);
// Makes one new folder (mode 0777 less the umask) in a folder that exists, and puts its name
// on the disk.
void makeDirectory(const NamedPath& path);

}  // namespace gleaner::hostfd
