// Replacing a file whole, here a large one, whose blocks are written on a thread of their own.
#include "files/replacement_file.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_error.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using testing::TempDir;

// Bytes that differ from place to place, so that a block out of order or twice shows.
std::string numbered(std::size_t size) {
    std::string bytes;
    for (std::size_t n = 0; bytes.size() < size; ++n) bytes += std::to_string(n) + ',';
    bytes.resize(size);
    return bytes;
}

TEST(ReplacementFile, ALargeFileComesOutWholeAndInOrder) {
    TempDir dir;
    dir.write("OUT.GED", "old");
    const std::string content = numbered(7'500'000);
    ReplacementFile file(dir.path(), "GED");
    // Pieces of every kind: a byte, a few, less than the buffer, more than it.
    std::size_t at = 0;
    for (const std::size_t piece : {1, 5, 700'000, 3'000'000, 1 << 20, 17}) {
        file.write(std::string_view(content).substr(at, piece));
        at += piece;
    }
    // Taken out of what the thread has written, and the rest written after.
    file.cut(1'000'000, 10);
    file.write(std::string_view(content).substr(at));
    EXPECT_EQ(file.size(), static_cast<std::int64_t>(content.size()) - 10);
    file.commit(NamedPath(dir / "OUT.GED"));
    EXPECT_EQ(dir.read("OUT.GED"), content.substr(0, 1'000'000) + content.substr(1'000'010));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ReplacementFile, AWriteThatFailsOnTheThreadFailsTheCommit) {
    TempDir dir;
    dir.write("OUT.GED", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The file may not grow past 2.5 MB: a block handed over fails on the thread.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2'500'000, 2'500'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            ReplacementFile file(dir.path(), "GED");
            file.write(numbered(4'000'000));
            file.commit(NamedPath(dir / "OUT.GED"));
        } catch (const FileError&) { ::_exit(3); }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    EXPECT_EQ(dir.read("OUT.GED"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "the temporary file is gone";
}

}  // namespace
}  // namespace gleaner
