#include "files/text_writer.hpp"

#include <gtest/gtest.h>
#include <vector>

#include "files/file_error.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
constexpr std::size_t kBuffer = TextWriter::kBufferSize;

// An old file is written over from its start and what is left of it is cut off at close.
TEST(TextWriterTest, WritesOverAnOldFileAndCutsItsRest) {
    testing::TempDir dir;
    const auto out = dir / "TXTIN";
    testing::writeBytes(out, "an old work file, longer");
    TextWriter writer(out);
    writer.write("new");
    writer.close();
    EXPECT_EQ(testing::readBytes(out), "new");
}

TEST(TextWriterTest, LargeAndSmallWritesKeepTheirOrder) {
    testing::TempDir dir;
    std::string expected;
    {
        TextWriter writer(dir / "OUT");
        for (std::size_t size :
             {std::size_t{10}, kBuffer - 5, std::size_t{3}, 3 * kBuffer, std::size_t{1}, kBuffer}) {
            const std::string piece(size, static_cast<char>('a' + expected.size() % 26));
            writer.write(piece);
            expected += piece;
        }
        writer.close();
    }
    EXPECT_EQ(testing::readBytes(dir / "OUT"), expected);
}

TEST(TextWriterTest, FullDiskIsReportedAsDiskFull) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    TextWriter writer("/dev/full");
    writer.write("0 HEAD\r\n");
    try {
        writer.close();
        FAIL() << "a write to a full disk succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::DiskFull);
        EXPECT_EQ(error.file(), "/dev/full");
    }
}

}  // namespace
}  // namespace gleaner
