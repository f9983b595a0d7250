#pragma once
// Replacing a file whole: the new content is written to a temporary file beside it, put on
// the disk and renamed over the old name, and the directory is synced, so that at every
// instant the name holds either the old file or the complete new one.
//
// Temporary files are named <prefix><process id>-<six random characters>.TEM, a name no other
// run can take: they are created with O_EXCL (never through an existing name or a symbolic
// link) and hold an advisory lock for as long as their run has them open.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "files/background_writer.hpp"
#include "files/sync_writes.hpp"
#include "files/unique_fd.hpp"

namespace gleaner {

class ReplacementFile {
public:
    // Creates the temporary file in the directory. Throws FileError.
    ReplacementFile(const std::filesystem::path& directory, std::string_view prefix);
    // Removes the temporary file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(ReplacementFile&&) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Buffered writing; throws FileError (a failed write of a large file possibly only at a
    // later call).
    void write(std::string_view bytes);
    // The bytes written so far.
    std::int64_t size() const { return written_ + static_cast<std::int64_t>(buffer_.size()); }
    // Takes `length` bytes out of those written, from `at` on: the bytes after them move back.
    // Throws FileError.
    void cut(std::int64_t at, std::size_t length);

    // Writes what is buffered, gives the file the mode and owner of `old` when given (else
    // the usual mode of a new file), puts it on the disk, renames it to `target` and syncs
    // the directory (the two syncs left out with SyncWrites::No). Returns the file, still open and
    // locked. Throws FileError; the target is then unchanged.
    UniqueFd commit(const NamedPath& target, const struct stat* old = nullptr,
                    SyncWrites sync = SyncWrites::Yes);
    // As commit for a new file, but never over a file of that name. Nothing (not open) when
    // `target` exists; the temporary file then stays uncommitted. Throws FileError.
    UniqueFd commitNew(const NamedPath& target, SyncWrites sync = SyncWrites::Yes);

private:
    // Writes what is buffered; waits until the thread writing a large file has written it all.
    void flush();
    // Hands the buffer to the thread that writes a large file, started on its first one.
    void handOver();
    // Writes what is buffered, gives the file its mode and puts it on the disk.
    void prepareCommit(const struct stat* old, SyncWrites sync);
    void put(std::string_view bytes);

    std::filesystem::path path_;
    UniqueFd fd_;
    bool committed_ = false;
    std::string buffer_;
    std::int64_t written_ = 0;  // bytes in the file, or handed over to be written
    // A file larger than the buffer is written on a thread of its own while the rest is made.
    std::unique_ptr<BackgroundWriter> writer_;
};

// Removes temporary files that an earlier run of this program left in the directory under
// the prefix: those of the naming above whose run is gone and whose lock is free, and, with
// OlderNames::Too, those of the older naming <prefix>.TEM and <prefix>1.TEM to
// <prefix>99.TEM when unlocked. Best effort: a file that cannot be checked or removed stays.
enum class OlderNames { No, Too };
void removeStaleTemporaries(const std::filesystem::path& directory, std::string_view prefix,
                            OlderNames older = OlderNames::No);

// The file a name stands for: a symbolic link is followed, so that a replacement replaces the
// file it points at and the link itself stays. A name that does not exist stands for itself.
// Throws FileError.
std::filesystem::path linkTarget(const std::filesystem::path& file);

}  // namespace gleaner
