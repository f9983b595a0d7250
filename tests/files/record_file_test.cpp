#include "files/record_file.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "support/temp_dir.hpp"
#include "files/text_writer.hpp"

namespace gleaner {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

ErrorKind kindOfFailure(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const FileError& error) { return error.kind(); }
    ADD_FAILURE() << "no FileError";
    return ErrorKind::Other;
}

TEST(RecordFileTest, ReadsNulPastTheEndAndWritesExtendTheFile) {
    testing::TempDir dir;
    RecordFile file(dir / "R.DAT", 5, RecordFile::Mode::OpenOrCreate);
    EXPECT_EQ(file.byteLength(), 0);
    EXPECT_EQ(file.read(3), std::string(5, '\0'));

    file.write(3, "ab");        // padded with NUL
    file.write(1, "abcdefgh");  // cut to the record length
    EXPECT_EQ(file.byteLength(), 15);
    EXPECT_EQ(file.records(), 3);
    EXPECT_EQ(file.read(1), "abcde");
    EXPECT_EQ(file.read(2), std::string(5, '\0'));
    EXPECT_EQ(file.read(3), "ab\0\0\0"s);
    file.close();
    EXPECT_EQ(testing::readBytes(dir / "R.DAT"), "abcde"s + std::string(5, '\0') + "ab\0\0\0"s);
}

TEST(RecordFileTest, PartialLastRecordReadsPaddedAndIsNotCounted) {
    testing::TempDir dir;
    testing::writeBytes(dir / "R.DAT", "1234567");
    RecordFile file(dir / "R.DAT", 5, RecordFile::Mode::ReadOnly);
    EXPECT_EQ(file.records(), 1);
    EXPECT_EQ(file.read(2), "67\0\0\0"s);
}

TEST(RecordFileTest, OpenKeepsContent) {
    testing::TempDir dir;
    testing::writeBytes(dir / "R.DAT", "OLDOLD");
    EXPECT_EQ(RecordFile(dir / "R.DAT", 3, RecordFile::Mode::OpenOrCreate).read(2), "OLD");
}

TEST(RecordFileTest, MoveTransfersTheOpenFile) {
    testing::TempDir dir;
    RecordFile first(dir / "R.DAT", 2, RecordFile::Mode::OpenOrCreate);
    RecordFile second;
    second.close();  // closing a file that was never opened is harmless
    second = std::move(first);
    EXPECT_FALSE(
        first.isOpen());  // NOLINT(bugprone-use-after-move): what a move leaves is the point
    ASSERT_TRUE(second.isOpen());
    second.write(1, "xy");
    RecordFile third(std::move(second));
    EXPECT_EQ(third.read(1), "xy");
    third.sync();
}

// Scratch files are replaced, never written through a symbolic link of their name.
TEST(ScratchFileTest, SymlinkOfTheNameIsReplacedAndItsTargetUntouched) {
    const auto make = [](const fs::path& p) {
        TextWriter writer(p);
        writer.write("NEW!");
        writer.close();
    };
    {
        testing::TempDir dir;
        testing::writeBytes(dir / "precious", "keep me");
        fs::create_symlink(dir / "precious", dir / "TXTIN");
        fs::create_symlink(dir / "absent", dir / "GED.TEM");  // dangling

        make(dir / "TXTIN");
        make(dir / "GED.TEM");

        EXPECT_EQ(testing::readBytes(dir / "precious"), "keep me");
        EXPECT_FALSE(fs::exists(dir / "absent"));
        for (const char* name : {"TXTIN", "GED.TEM"}) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
            EXPECT_EQ(testing::readBytes(dir / name), "NEW!") << name;
        }
    }
}

TEST(DeleteFileTest, RemovesALinkItselfAndReportsAMissingFile) {
    testing::TempDir dir;
    testing::writeBytes(dir / "target", "x");
    fs::create_symlink(dir / "target", dir / "link");
    EXPECT_TRUE(fileExists(dir / "link"));
    deleteFile(dir / "link");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "link")));
    EXPECT_TRUE(fileExists(dir / "target"));
    EXPECT_EQ(kindOfFailure([&] { deleteFile(dir / "link"); }), ErrorKind::FileNotFound);
    EXPECT_FALSE(fileExists(dir.path()));  // a directory is not a file
}

// The host errors of opening, for every way of opening a file.
TEST(FileOpenErrorTest, MissingDirectoryDirectoryAndMissingFile) {
    testing::TempDir dir;
    const fs::path inMissingDir = dir / "NODIR" / "F.DAT";
    const fs::path directory = dir.path();
    const fs::path missing = dir / "NOFILE";
    using RF = RecordFile::Mode;
    struct Case {
        const char* what;
        std::function<void()> operation;
        ErrorKind kind;
    };
    const Case cases[] = {
        {"record open in missing dir", [&] { RecordFile(inMissingDir, 4, RF::OpenOrCreate); },
         ErrorKind::PathNotFound},
        {"scratch in missing dir", [&] { TextWriter{inMissingDir}; }, ErrorKind::PathNotFound},
        {"record read of directory", [&] { RecordFile(directory, 4, RF::ReadOnly); },
         ErrorKind::AccessError},
        {"record open of directory", [&] { RecordFile(directory, 4, RF::OpenOrCreate); },
         ErrorKind::AccessError},
        {"read of directory", [&] { hostfd::openFile(directory, O_RDONLY); },
         ErrorKind::AccessError},
        {"scratch of directory", [&] { TextWriter{directory}; }, ErrorKind::AccessError},
        {"record read of missing file", [&] { RecordFile(missing, 4, RF::ReadOnly); },
         ErrorKind::FileNotFound},
        {"read of missing file", [&] { hostfd::openFile(missing, O_RDONLY); },
         ErrorKind::FileNotFound},
        {"file as directory",
         [&] {
             testing::writeBytes(dir / "plain", "");
             RecordFile(dir / "plain" / "X", 4, RF::OpenOrCreate);
         },
         ErrorKind::PathNotFound},
    };
    for (const Case& c : cases) { EXPECT_EQ(kindOfFailure(c.operation), c.kind) << c.what; }
}

}  // namespace
}  // namespace gleaner
