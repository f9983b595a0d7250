#include "files/text_file.hpp"

#include <gtest/gtest.h>
#include <vector>

#include "files/file_error.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
constexpr std::size_t kBuffer = TextWriter::kBufferSize;

TEST(TextWriterTest, WritesLinesWithCrLfAndAppends) {
    testing::TempDir dir;
    const auto out = dir / "OUT.GED";
    {
        TextWriter writer(out, TextWriter::Mode::Truncate);
        writer.writeLine("0 HEAD");
        writer.write("raw");
        writer.flushAndSync();
        EXPECT_EQ(testing::readBytes(out), "0 HEAD\r\nraw");
        writer.close();
    }
    {
        TextWriter writer(out, TextWriter::Mode::Append);
        writer.writeLine("");
        writer.writeLine("0 TRLR");
        writer.close();
    }
    EXPECT_EQ(testing::readBytes(out), "0 HEAD\r\nraw\r\n0 TRLR\r\n");
    TextWriter(out, TextWriter::Mode::Truncate).close();
    EXPECT_EQ(testing::readBytes(out), "");
}

TEST(TextWriterTest, LargeAndSmallWritesKeepTheirOrder) {
    testing::TempDir dir;
    std::string expected;
    {
        TextWriter writer(dir / "OUT", TextWriter::Mode::Truncate);
        for (std::size_t size : {std::size_t{10}, kBuffer - 5, std::size_t{3}, 3 * kBuffer,
                                 std::size_t{1}, kBuffer}) {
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
    TextWriter writer("/dev/full", TextWriter::Mode::Truncate);
    writer.writeLine("0 HEAD");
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
