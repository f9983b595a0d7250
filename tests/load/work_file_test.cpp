#include "load/work_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using testing::TempDir;

const std::string kTop = std::string(24, ' ') + "**  TOP OF FILE **" + std::string(36, ' ');
const std::string kEnd = std::string(25, ' ') + "** END OF FILE **" + std::string(36, ' ');

std::string record(std::string_view text) {
    std::string r(text);
    r.resize(78, ' ');
    return r;
}

std::string loaded(TempDir& dir, std::string_view input) {
    dir.write("in.txt", input);
    loadWorkFile(dir / "in.txt", dir / "TXTIN");
    return dir.read("TXTIN");
}

TEST(WorkFileLoad, RecordsAreFramedPaddedAndSplit) {
    struct Case {
        const char* what;
        std::string input;
        std::string body;  // records between the markers
    };
    const std::string s78(78, 'a'), s79 = std::string(78, 'b') + "c";
    const std::string s200 = std::string(78, 'x') + std::string(78, 'y') + std::string(44, 'z');
    // clang-format off
    const Case cases[] = {
        {"empty input", "", ""},
        {"one line, CR LF", "Smith\r\n", record("Smith")},
        {"empty line is blanks", "\r\n", record("")},
        {"78 characters make one record", s78 + "\r\n", s78},
        {"79 characters make two", s79 + "\r\n", std::string(78, 'b') + record("c")},
        {"beyond 156 goes on in a third", s200 + "\r\n",
         std::string(78, 'x') + std::string(78, 'y') + record(std::string(44, 'z'))},
        {"LF and CR alone end lines", "a\nb\rc", record("a") + record("b") + record("c")},
        {"byte 26 ends the text", "a\r\nb\x1a" "c\r\nd\r\n", record("a") + record("b")},
        {"bytes kept as they are", std::string("\0\x1b[2J\xe9", 6) + "\r\n",
         record(std::string("\0\x1b[2J\xe9", 6))},
    };
    // clang-format on
    for (const Case& c : cases) {
        TempDir dir;
        EXPECT_EQ(loaded(dir, c.input), kTop + c.body + kEnd) << c.what;
    }
}

// Records are written in blocks of many records: a text of several blocks, with split lines
// falling across block boundaries, keeps every record in order.
TEST(WorkFileLoad, LongTextKeepsEveryRecordInOrder) {
    // Some megabytes: several reads, and more records than the writer's blocks hold at once.
    std::string input, body;
    for (int i = 1; i <= 50000; ++i) {
        std::string line = "line " + std::to_string(i);
        if (i % 7 == 0) line.resize(78 + 1 + i % 77, static_cast<char>('a' + i % 26));
        input += line + "\r\n";
        body += record(line.substr(0, 78));
        if (line.size() > 78) body += record(line.substr(78));
    }
    TempDir dir;
    EXPECT_EQ(loaded(dir, input), kTop + body + kEnd);
}

TEST(WorkFileLoad, APipeWithoutWriterIsAnEmptyText) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0644), 0);
    loadWorkFile(dir / "PIPE", dir / "TXTIN");
    EXPECT_EQ(dir.read("TXTIN"), kTop + kEnd);
}

TEST(WorkFileLoad, ShorterTextLeavesNothingOfTheLonger) {
    TempDir dir;
    loaded(dir, "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(loaded(dir, "x\r\n"), kTop + record("x") + kEnd);
}

TEST(WorkFileLoad, SymbolicLinkNamedTxtinIsNotFollowed) {
    TempDir dir;
    dir.write("precious", "keep me");
    ASSERT_EQ(symlink((dir / "precious").c_str(), (dir / "TXTIN").c_str()), 0);
    EXPECT_EQ(loaded(dir, "x\r\n"), kTop + record("x") + kEnd);
    EXPECT_EQ(dir.read("precious"), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "TXTIN"));
}

TEST(WorkFileFetch, PastTheEndGivesNulsAndSetsTheEndFlag) {
    TempDir dir;
    loaded(dir, "a\r\n");
    WorkFile work;
    work.openWorkFile(dir / "TXTIN", WorkLayout::Pc);
    EXPECT_EQ(work.workFileRecords(), 3);
    EXPECT_FALSE(work.atEnd());
    EXPECT_EQ(work.fetchRecords(2, 1).front(), record("a"));
    EXPECT_EQ(work.fetchRecords(4, 1).front(), std::string(78, '\0'));
    EXPECT_TRUE(work.atEnd());
    EXPECT_EQ(work.fetchRecords(1, 1).front(), kTop);
    EXPECT_FALSE(work.atEnd());
}

TEST(WorkFileFetch, ARunOfRecordsMayReachPastTheEnd) {
    TempDir dir;
    loaded(dir, "a\r\nb\r\n");
    WorkFile work;
    work.openWorkFile(dir / "TXTIN", WorkLayout::Pc);
    using Records = std::vector<std::string>;
    const std::string nuls(78, '\0');
    EXPECT_EQ(work.fetchRecords(2, 2), (Records{record("a"), record("b")}));
    EXPECT_FALSE(work.atEnd());
    EXPECT_EQ(work.fetchRecords(3, 3), (Records{record("b"), std::string(kEnd), nuls}));
    EXPECT_TRUE(work.atEnd());
    EXPECT_EQ(work.fetchRecords(6, 2), (Records{nuls, nuls}));
    EXPECT_TRUE(work.atEnd());
}

TEST(WorkFileFetch, TheUnicodeLayoutGivesTheCellsAsText) {
    TempDir dir;
    // Þóra 中 (a wide character) and a PC control byte.
    dir.write("in.txt", "\xC3\x9E\xC3\xB3ra \xE4\xB8\xAD\x01\r\n");
    EXPECT_EQ(loadWorkFile(dir / "in.txt", dir / "TXTIN").layout, WorkLayout::Unicode);
    WorkFile work;
    work.openWorkFile(dir / "TXTIN", WorkLayout::Unicode);
    EXPECT_EQ(work.workFileRecords(), 3);
    EXPECT_EQ(work.fetchRecords(1, 1).front(), kTop);
    EXPECT_EQ(work.fetchRecords(2, 1).front(),
              "\u00DE\u00F3ra \u4E2D\x01" + std::string(78 - 8, ' '));
    EXPECT_EQ(work.cellAt(2, 6), 0x4E2Du);
    EXPECT_EQ(work.cellAt(2, 7), kRightHalfCell);
    EXPECT_EQ(work.cellAt(2, 8), 1u);
    EXPECT_EQ(work.cellAt(4, 1), 0u);
    EXPECT_EQ(work.fetchRecords(4, 1).front(), std::string(78, '\0'));
    EXPECT_TRUE(work.atEnd());
}

// A wide character that starts in cell 78 keeps its cell, its right half lies beyond the
// record, and the line goes on in the next record; records read across chunks and one at a time
// give the same cells.
TEST(WorkFileFetch, AWideCharacterInCell78EndsItsRecord) {
    TempDir dir;
    std::string text = std::string(77, 'a') + "\xE4\xB8\xAD" + "b\r\n";
    for (int line = 0; line < 30000; ++line) text += "\xD0\x96\xD1\x83\xD0\xBA\xD0\xBE\xD0\xB2\r\n";
    dir.write("in.txt", text);
    const LoadedText loaded = loadWorkFile(dir / "in.txt", dir / "TXTIN");
    ASSERT_EQ(loaded.layout, WorkLayout::Unicode);
    EXPECT_EQ(loaded.continuing.count(), 1);
    EXPECT_TRUE(loaded.continues(3));
    WorkFile work;
    work.openWorkFile(dir / "TXTIN", WorkLayout::Unicode);
    ASSERT_EQ(work.workFileRecords(), 30000 + 4);
    EXPECT_EQ(work.cellAt(2, 77), U'a');
    EXPECT_EQ(work.cellAt(2, 78), 0x4E2Du);
    EXPECT_EQ(work.cellAt(3, 1), U'b');
    EXPECT_EQ(work.cellAt(3, 2), U' ');
    const std::vector<std::string> all = work.fetchRecords(1, 30004);
    for (std::int64_t r = 1; r <= 30004; r += 997)
        EXPECT_EQ(work.fetchRecords(r, 1).front(), all[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(all[30002], "\u0416\u0443\u043A\u043E\u0432" + std::string(73, ' '));
}

}  // namespace
}  // namespace gleaner
