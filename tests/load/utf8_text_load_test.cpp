// The quick way a UTF-8 text goes into the Unicode layout: the screen that lets a line go as
// it was read, and the loading by blocks, which must give what decoding every line gives.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"
#include "load/utf8_screen.hpp"
#include "load/utf8_text_load.hpp"
#include "load/work_file.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using testing::TempDir;

struct Load {
    std::vector<std::string> records;  // every record, the markers too
    LoadedText loaded;
};

Load load(TempDir& dir, std::string_view bytes, std::string_view encoding = {}) {
    dir.write("in.txt", bytes);
    Load result;
    result.loaded = loadWorkFile(dir / "in.txt", dir / "TXTIN", encoding);
    WorkFile work;
    work.openWorkFile(dir / "TXTIN", result.loaded.layout);
    result.records = work.fetchRecords(1, static_cast<std::size_t>(work.workFileRecords()));
    return result;
}

std::string record(std::string_view utf8) {
    return std::string(utf8) + std::string(kWorkRecordLength - cellsOf(utf8), ' ');
}

// The screen lets a line through when its every character is one the records take as it is
// (stable in form C, of the Basic Multilingual Plane, no byte-order mark): each two-byte
// character and a few longer ones, one a line among ASCII. The vector test it starts with
// lets no other through.
TEST(Utf8Screen, LetsThroughTheLinesOfNarrowCharactersThatFormCKeeps) {
    std::string block;
    std::vector<bool> plain;
    const auto addLine = [&](std::string_view piece, bool expected) {
        block += "ab";
        block += piece;
        block += "cd\n";
        plain.push_back(expected);
    };
    for (int lead = 0xC2; lead <= 0xDF; ++lead) {
        for (int next = 0x80; next < 0xC0; ++next) {
            const auto c = static_cast<char32_t>((lead & 0x1F) << 6 | (next & 0x3F));
            const bool stable = isFormC(std::u32string{U'a', c}) && !isWide(c);
            if (screenTakesAsPlain(static_cast<unsigned char>(lead),
                                   static_cast<unsigned char>(next))) {
                EXPECT_TRUE(stable) << std::hex << static_cast<unsigned>(c);
            }
            std::string piece;
            appendUtf8(piece, c);
            addLine(piece, stable);
        }
    }
    // clang-format off
    const std::pair<std::string_view, bool> longer[] = {
        {"O\xE2\x80\x99" "Brien", true}, {"\xE2\x80\xA6", true}, {"\xE2\x82\xAC", true},
        {"\xE4\xB8\xAD", true}, {"\xEF\xBB\xBF", false}, {"e\xCC\x81", false},
        {"\xCE\x87", false}, {"\xE0\x9F\xBF", false}, {"\xED\xA0\x80", false},
        {"\xF0\x9F\x98\x80", false}, {"\xC3", false}, {"\x80", false}, {"\xC0\xAF", false},
        {"\xE2\x80", false}, {"\xE2\x80\x99\x99", false},
    };
    // clang-format on
    for (const auto& [piece, expected] : longer) addLine(piece, expected);
    block.resize(block.size() + ScreenedUtf8::kPadding);
    ScreenedUtf8 screened;
    screenUtf8(block.data(), block.size() - ScreenedUtf8::kPadding, screened);
    std::size_t start = 0;
    for (std::size_t line = 0; line < plain.size(); ++line) {
        const std::size_t end = block.find('\n', start);
        EXPECT_EQ(screened.anyCare(start, end + 1), !plain[line])
            << "line " << line << ": " << block.substr(start, end - start);
        start = end + 1;
    }
}

// A text of many blocks, the ring of blocks gone round more than once, through the quick way
// and through the decoding of every line (iconv's UTF-8): the same records, the same split
// lines. Lines of Cyrillic and Greek, of ASCII, with letters that need care among them, end
// in every way; and where blocks meet lie a two-byte letter, a CR LF pair, a combining mark
// after a run of plain letters, and a line longer than a record.
TEST(Utf8Load, TheQuickWayGivesWhatDecodingEveryLineGives) {
    // clang-format off
    static constexpr std::string_view kPieces[] = {
        "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD ", "\xCE\x93\xCE\xB9\xCF\x8E\xCF\x81\xCE\xB3\xCE\xBF\xCF\x85 ",
        "Smith ", "1850 ", "\xC5\x81\xC3\xB3\x64\xC5\xBA ", "e\xCC\x81", "\xCE\x87", "\xE4\xB8\xAD\xE6\x96\x87",
        "\xF0\x9F\x98\x80", "\xEF\xBB\xBF", "\xE2\x80\xA6", "\r\n", "\n", "\r", "\r\n\r\n",
    };
    // clang-format on
    std::mt19937 random(1917);
    std::uniform_int_distribution<std::size_t> plainPiece(0, 4),
        anyPiece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> kind(0, 99);
    std::string text;
    const auto fillTo = [&](std::size_t size) {
        while (text.size() < size) {
            const int k = kind(random);
            text += k < 80   ? kPieces[plainPiece(random)]
                    : k < 90 ? std::string_view("\r\n")
                             : kPieces[anyPiece(random)];
        }
        text.resize(size);
        // Whole characters at the cut: no malformed bytes in the text.
        while ((static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (static_cast<unsigned char>(text.back()) >= 0x80) text.pop_back();
    };
    const std::size_t block = kUtf8LoadBlock;
    fillTo(block - 1);
    text += "\xD0\x96";  // Ж over the first boundary
    fillTo(2 * block - 1);
    text += "\r\n";  // the pair over the second
    fillTo(3 * block - 10);
    text += "\r\nSmith Jose\xCC\x81 ok\r\n";  // a mark to compose after the third
    fillTo(4 * block - 100);
    text += "\r\n" + std::string(200, 'x') + "\xD0\x96\r\n";  // a long line over the fourth
    fillTo(12 * block + 5000);
    TempDir quick, decoded;
    const Load a = load(quick, text);
    const Load b = load(decoded, text, "ISO-10646/UTF8/");
    ASSERT_EQ(a.loaded.layout, WorkLayout::Unicode);
    ASSERT_EQ(b.loaded.layout, WorkLayout::Unicode);
    EXPECT_EQ(a.loaded.continuing, b.loaded.continuing);
    ASSERT_EQ(a.records.size(), b.records.size());
    for (std::size_t r = 0; r < a.records.size(); ++r)
        ASSERT_EQ(a.records[r], b.records[r]) << "record " << r + 1;
    // What lies where blocks meet, whole.
    const auto has = [&](std::string_view line) {
        return std::find(a.records.begin(), a.records.end(), record(line)) != a.records.end();
    };
    EXPECT_TRUE(has("Smith Jos\u00E9 ok"));
    EXPECT_TRUE(has(std::string(44, 'x') + "\u0416"));
}

// The work file written to a pipe read slowly, as to a slow disk: the loading thread runs
// far ahead of the writer, and every block must still wait for its own slot; the bytes are
// those of a load to a file.
TEST(Utf8Load, ASlowWriterGetsEveryChunkInItsOrder) {
    std::string text;
    for (int line = 0; text.size() < 20 * kUtf8LoadBlock; ++line)
        text += "\xD0\x96\xD1\x83\xD0\xBA\xD0\xBE\xD0\xB2 " + std::to_string(line) + "\r\n";
    TempDir dir;
    dir.write("in.txt", text);
    loadWorkFile(dir / "in.txt", dir / "TXTIN");
    const std::string written = dir.read("TXTIN");
    const std::filesystem::path pipe = dir / "SLOW";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int in = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(in, 0);
    std::atomic<bool> loaded{false};
    std::string received;
    std::thread reader([&] {
        char piece[16 * 1024];
        for (;;) {
            const ssize_t got = ::read(in, piece, sizeof piece);
            if (got > 0) received.append(piece, static_cast<std::size_t>(got));
            if (got <= 0 && loaded) break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    WorkLayout layout = WorkLayout::Pc;
    try {
        layout = loadWorkFile(dir / "in.txt", pipe).layout;
    } catch (...) { ADD_FAILURE() << "the load failed"; }
    loaded = true;
    reader.join();
    ::close(in);
    EXPECT_EQ(layout, WorkLayout::Unicode);
    EXPECT_TRUE(received == written) << received.size() << " bytes against " << written.size();
}

}  // namespace
}  // namespace gleaner
