#include "files/file_error.hpp"

#include <cerrno>
#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

TEST(FileErrorTest, KindOfHostErrors) {
    struct Case {
        int hostErrno;
        ErrorKind kind;
    };
    const Case cases[] = {
        {ENOENT, ErrorKind::FileNotFound}, {ENOTDIR, ErrorKind::PathNotFound},
        {EACCES, ErrorKind::AccessError},  {EPERM, ErrorKind::AccessError},
        {EROFS, ErrorKind::AccessError},   {EISDIR, ErrorKind::AccessError},
        {EBUSY, ErrorKind::AccessError},   {ETXTBSY, ErrorKind::AccessError},
        {ENOSPC, ErrorKind::DiskFull},     {EDQUOT, ErrorKind::DiskFull},
        {EIO, ErrorKind::DeviceIo},        {EMFILE, ErrorKind::TooManyFiles},
        {ENFILE, ErrorKind::TooManyFiles}, {ENAMETOOLONG, ErrorKind::BadFileName},
        {EINVAL, ErrorKind::BadFileName},  {ELOOP, ErrorKind::Other},
        {EXDEV, ErrorKind::Other},         {0, ErrorKind::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileError::kindOf(c.hostErrno), c.kind) << "errno " << c.hostErrno;
    }
}

TEST(FileErrorTest, MissingFileIsFileNotFoundButMissingDirectoryIsPathNotFound) {
    testing::TempDir dir;
    const FileError missingFile = FileError::fromErrno(ENOENT, dir / "NOFILE");
    EXPECT_EQ(missingFile.kindNumber(), 53);
    const FileError missingDir = FileError::fromErrno(ENOENT, dir / "NODIR" / "F");
    EXPECT_EQ(missingDir.kindNumber(), 76);
    EXPECT_EQ(FileError::fromErrno(ENOENT, std::filesystem::path("bare-name")).kind(),
              ErrorKind::FileNotFound);
}

TEST(FileErrorTest, CarriesFileAndHostText) {
    const FileError error = FileError::fromErrno(ENOSPC, std::filesystem::path("OUT.GED"));
    EXPECT_EQ(error.kind(), ErrorKind::DiskFull);
    EXPECT_EQ(error.file(), "OUT.GED");
    EXPECT_EQ(error.hostText(), "No space left on device");
    EXPECT_STREQ(error.what(), "OUT.GED: No space left on device");
    EXPECT_EQ(error.place(), ErrorPlace::Unknown);
}

// A file the user named is shown by that name; its kind still comes from the host path.
TEST(FileErrorTest, NamesTheFileAsShownAndJudgesTheHostPath) {
    testing::TempDir dir;
    const FileError missingDir =
        FileError::fromErrno(ENOENT, NamedPath(dir / "NODIR" / "F", "C:\\NODIR\\F"));
    EXPECT_EQ(missingDir.kind(), ErrorKind::PathNotFound);
    EXPECT_STREQ(missingDir.what(), "C:\\NODIR\\F: No such file or directory");
}

TEST(FileErrorTest, AtPlaceFillsOnlyAMissingPlace) {
    try {
        atPlace(ErrorPlace::LoadText, [] { throw FileError(ErrorKind::DeviceIo, "A", "x"); });
        FAIL();
    } catch (const FileError& error) { EXPECT_EQ(error.place(), ErrorPlace::LoadText); }
    try {
        atPlace(ErrorPlace::LoadText,
                [] { throw FileError(ErrorKind::DeviceIo, "A", "x", ErrorPlace::PafFiling); });
        FAIL();
    } catch (const FileError& error) { EXPECT_EQ(error.place(), ErrorPlace::PafFiling); }
    EXPECT_EQ(atPlace(ErrorPlace::LoadText, [] { return 7; }), 7);
}

}  // namespace
}  // namespace gleaner
