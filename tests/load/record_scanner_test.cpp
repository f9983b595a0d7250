#include "load/record_scanner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_error.hpp"
#include "files/text_writer.hpp"
#include "load/continuing_records.hpp"
#include "support/temp_dir.hpp"
#include "load/record_ring.hpp"
#include "load/work_file.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;

// The records made of the text when it comes in the pieces given, each record's text with
// its padding taken off, marked "+" when it goes on with the line of the record before.
std::vector<std::string> recordsOf(const std::vector<std::string>& pieces) {
    testing::TempDir dir;
    ContinuingRecords continuing;
    {
        TextWriter out(dir / "R");
        RecordRing ring(out);
        RecordScanner scanner(ring, continuing);
        std::string kept;
        for (const std::string& piece : pieces) {
            std::string data = kept + piece;
            const std::size_t size = data.size();
            data.resize(size + RecordScanner::kReadPast, '\r');  // what lies beyond is never taken
            const std::size_t rest = scanner.scan(data.data(), size);
            kept = data.substr(size - rest, rest);
            if (scanner.endOfText()) break;
        }
        kept.resize(kept.size() + RecordScanner::kReadPast);
        scanner.endText(kept.data(), kept.size() - RecordScanner::kReadPast);
        scanner.flush();
        ring.finish();
        out.close();
    }
    const std::string all = dir.read("R");
    EXPECT_EQ(all.size() % kWorkRecordLength, 0u);
    std::vector<std::string> records;
    for (std::size_t r = 0; r * kWorkRecordLength < all.size(); ++r) {
        std::string text = all.substr(r * kWorkRecordLength, kWorkRecordLength);
        text.erase(text.find_last_not_of(' ') + 1);
        const bool continues = continuing.contains(static_cast<std::int64_t>(r + 1));
        records.push_back((continues ? "+" : "") + text);
    }
    EXPECT_EQ(continuing.countUpTo(static_cast<std::int64_t>(records.size())), continuing.count());
    return records;
}

// The text whole, and cut in two at every place (three for long texts: at every place and
// in the middle of what follows); every way gives the same records.
void expectRecords(const std::string& text, const std::vector<std::string>& expected,
                   const char* what) {
    EXPECT_EQ(recordsOf({text}), expected) << what;
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const std::string second = text.substr(cut);
        const std::vector<std::string> pieces =
            second.size() > 100
                ? std::vector{text.substr(0, cut), second.substr(0, 50), second.substr(50)}
                : std::vector{text.substr(0, cut), second};
        ASSERT_EQ(recordsOf(pieces), expected) << what << ", cut at " << cut;
    }
}

TEST(RecordScanner, SplitsLinesAtEveryKindOfLineEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> records;
    };
    // clang-format off
    const Case cases[] = {
        {"empty text", "", {}},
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
    };
    // clang-format on
    for (const Case& c : cases) expectRecords(c.bytes, c.records, c.what);
}

TEST(RecordScanner, EverySeventyEightCharactersOfALineMakeARecord) {
    const std::string x(78, 'x');
    const std::string y(78, 'y');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> records;
    };
    // clang-format off
    const Case cases[] = {
        {"exactly one record", x + "\r\nb", {x, "b"}},
        {"one byte more", x + "z\r\nb", {x, "+z", "b"}},
        {"two records exactly", x + y + "\n", {x, "+" + y}},
        {"two and a bit, at the end of the text", x + y + "ab", {x, "+" + y, "+ab"}},
        {"byte 26 right after a full record", x + "\x1a" "more", {x}},
        {"a CR LF right after a full record", "a\r\n" + x + "\r\n\r\nb", {"a", x, "", "b"}},
        {"a padded record keeps inner blanks", "a  b\r\n", {"a  b"}},
    };
    // clang-format on
    for (const Case& c : cases) expectRecords(c.bytes, c.records, c.what);
}

// Line ends are looked for 64 bytes at a time: a line end at any position among bytes that
// resemble one (other control bytes, the neighbours of 10, 13 and 26, the same values with the
// high bit set) is still found exactly there.
TEST(RecordScanner, FindsALineEndAtEveryPositionAmongLookAlikes) {
    const std::string lookAlikes = "a\t\0\x0b\x0c\x0e\x19\x1b\x1f \x8a\x8d\x9a\xff\x80"s;
    for (const std::string& end : {"\r"s, "\n"s, "\r\n"s, "\x1a"s}) {
        for (std::size_t length = 0; length <= 140; ++length) {
            std::string line;
            for (std::size_t i = 0; i < length; ++i) line += lookAlikes[i % lookAlikes.size()];
            std::vector<std::string> expected;
            for (std::size_t at = 0; at < length; at += 78) {
                std::string piece = line.substr(at, 78);
                piece.erase(piece.find_last_not_of(' ') + 1);
                expected.emplace_back((at > 0 ? "+" : "") + piece);
            }
            if (length == 0 && end != "\x1a") expected.emplace_back("");
            if (end != "\x1a") expected.emplace_back("next");
            ASSERT_EQ(recordsOf({line + end + "next"}), expected) << "length " << length;
        }
    }
}

TEST(RecordScanner, BlocksOfRecordsReachTheFileInOrder) {
    // More records than the ring holds at once, so its blocks are taken and written again.
    const std::size_t lines = RecordRing::kBlocks * RecordRing::kRecordsPerBlock * 2 + 5;
    std::string text;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < lines; ++i) {
        expected.push_back(std::to_string(i));
        text += expected.back() + "\r\n";
    }
    EXPECT_EQ(recordsOf({text.substr(0, 100000), text.substr(100000)}), expected);
}

TEST(RecordScanner, AFailedWriteComesOutOfTheLoadingThreadAsItsFileError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const std::string line = std::string(70, 'x') + "\n";
    std::string text;
    while (text.size() < 4 * RecordRing::kRecordsPerBlock * line.size()) text += line;
    TextWriter out("/dev/full");
    ContinuingRecords continuing;
    RecordRing ring(out);
    RecordScanner scanner(ring, continuing);
    text.resize(text.size() + RecordScanner::kReadPast);
    try {
        // The ring fills up behind the failed block: a later block, or the end, reports it.
        scanner.scan(text.data(), text.size() - RecordScanner::kReadPast);
        scanner.flush();
        ring.finish();
        FAIL() << "the failed write went unnoticed";
    } catch (const FileError& error) { EXPECT_EQ(error.kind(), ErrorKind::DiskFull); }
}

}  // namespace
}  // namespace gleaner
