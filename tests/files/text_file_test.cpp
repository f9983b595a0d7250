#include "files/text_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

#include "files/file_error.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
constexpr std::size_t kBuffer = TextReader::kBufferSize;

// The lines, or the pieces of at most `most` bytes, each marked "+" when it goes on from the
// piece before it.
std::vector<std::string> linesOf(const std::filesystem::path& path,
                                 std::size_t most = std::string::npos) {
    TextReader reader(path);
    std::vector<std::string> lines;
    std::string_view line;
    bool continued = false;
    while (reader.nextLine(line, most, continued))
        lines.push_back((continued ? "+" : "") + std::string(line));
    EXPECT_FALSE(reader.nextLine(line, most, continued));  // the end stays the end
    reader.close();
    return lines;
}

TEST(TextReaderTest, SplitsLinesAtEveryKindOfLineEnd) {
    const std::string a(kBuffer - 1, 'a');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"CR LF", "abc\r\n", {"abc"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines", "\r\n\r\n\n\r", {"", "", "", ""}},
        {"CR then CR LF", "\r\r\n", {"", ""}},
        {"LF CR is two ends", "x\n\ry", {"x", "", "y"}},
        {"no final line end", "one\r\ntwo", {"one", "two"}},
        {"byte 26 ends the text", "abc\x1a" "def\r\nghi", {"abc"}},
        {"byte 26 after a line end", "ab\r\n\x1a\r\nmore", {"ab"}},
        {"byte 26 alone", "\x1a", {}},
        {"bytes kept as they are", "x\0y\xff\x80\t\r\n"s, {"x\0y\xff\x80\t"s}},
        {"CR LF across buffers", a + "\r\nb", {a, "b"}},
        {"CR at buffer end, then text", a + "\rb", {a, "b"}},
        {"CR as the last byte of a full buffer", a + "\r", {a}},
        {"LF starts the next buffer", a + "b\nc", {a + "b", "c"}},
        {"a line over a whole buffer, its CR at the next one's end",
         "x\n" + std::string(2 * kBuffer - 3, 'c') + "\r\nd", {"x", std::string(2 * kBuffer - 3, 'c'), "d"}},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        testing::writeBytes(dir / "IN.TXT", c.bytes);
        EXPECT_EQ(linesOf(dir / "IN.TXT"), c.lines) << c.what;
    }
}

TEST(TextReaderTest, ALongLineComesInPiecesAndNothingIsLost) {
    const std::string x(156, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"exactly one piece", x + "\r\nb", {x, "b"}},
        {"one byte more", x + "y\r\nb", {x, "+y", "b"}},
        {"two pieces exactly", x + x + "\n", {x, "+" + x}},
        {"at the end of the file", x + "yz", {x, "+yz"}},
        {"byte 26 right after a full piece", x + "\x1a" "more", {x}},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        testing::writeBytes(dir / "IN.TXT", c.bytes);
        EXPECT_EQ(linesOf(dir / "IN.TXT", 156), c.pieces) << c.what;
    }
}

TEST(TextReaderTest, PiecesSpanningBuffersKeepEveryByteInOrder) {
    testing::TempDir dir;
    std::string text;
    for (std::size_t i = 0; i < 3 * kBuffer + 5; ++i) text += static_cast<char>('a' + i % 26);
    testing::writeBytes(dir / "IN.TXT", text + "\nz");
    for (const std::size_t most : {kBuffer + 10, std::size_t{78}, kBuffer}) {
        const std::vector<std::string> pieces = linesOf(dir / "IN.TXT", most);
        std::string joined;
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            const std::string& piece = pieces[i];
            EXPECT_EQ(piece.starts_with('+'), i > 0) << most;
            joined += i > 0 ? piece.substr(1) : piece;
        }
        EXPECT_EQ(joined, text) << most;
        EXPECT_EQ(pieces.back(), "z") << most;
    }
}

// A named pipe given as the input must not hang the open or the first read.
// Line ends are looked for several bytes at a time: a line end at any position among bytes
// that resemble one (other control bytes, the neighbours of 10, 13 and 26, the same values
// with the high bit set) is still found exactly there.
TEST(TextReaderTest, FindsALineEndAtEveryPositionAmongLookAlikes) {
    const std::string lookAlikes = "a\t\0\x0b\x0c\x0e\x19\x1b\x1f \x8a\x8d\x9a\xff\x80"s;
    for (const std::string& end : {"\r"s, "\n"s, "\r\n"s, "\x1a"s}) {
        for (std::size_t length = 0; length <= 24; ++length) {
            std::string line;
            for (std::size_t i = 0; i < length; ++i) line += lookAlikes[i % lookAlikes.size()];
            testing::TempDir dir;
            testing::writeBytes(dir / "IN.TXT", line + end + "next");
            const std::vector<std::string> expected =
                end == "\x1a" ? (length == 0 ? std::vector<std::string>{} : std::vector{line})
                              : std::vector{line, "next"s};
            EXPECT_EQ(linesOf(dir / "IN.TXT"), expected) << "length " << length;
        }
    }
}

TEST(TextReaderTest, PipeWithoutWriterReadsAsEmpty) {
    testing::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0644), 0);
    EXPECT_TRUE(linesOf(dir / "PIPE").empty());
}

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
