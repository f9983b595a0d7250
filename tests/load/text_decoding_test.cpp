// Loading texts in today's encodings: the records of TXTIN in the PC layout while the PC set
// holds every character (byte for byte), in the Unicode layout otherwise, and lines of any
// length.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "load/decoding_reader.hpp"
#include "load/text_decoding.hpp"
#include "load/utf8_decoder.hpp"
#include "load/work_file.hpp"
#include "charset/unicode_text.hpp"

namespace gleaner {
namespace {

using testing::TempDir;

std::string record(std::string_view text) {
    std::string r(text);
    r.resize(kWorkRecordLength, ' ');
    return r;
}

struct Load {
    std::vector<std::string> records;  // between the markers: the bytes of the PC layout, or
                                       // the cells of the Unicode layout as UTF-8
    LoadedText loaded;
};

Load load(TempDir& dir, std::string_view bytes, std::string_view encoding = {}) {
    dir.write("in.txt", bytes);
    Load result;
    result.loaded = loadWorkFile(dir / "in.txt", dir / "TXTIN", encoding);
    if (result.loaded.layout == WorkLayout::Pc) {
        const std::string all = dir.read("TXTIN");
        for (std::size_t at = kWorkRecordLength; at + kWorkRecordLength < all.size();
             at += kWorkRecordLength)
            result.records.push_back(all.substr(at, kWorkRecordLength));
    } else {
        WorkFile work;
        work.openWorkFile(dir / "TXTIN", WorkLayout::Unicode);
        const auto count = static_cast<std::size_t>(work.workFileRecords());
        if (count >= 2) result.records = work.fetchRecords(2, count - 2);
    }
    return result;
}

// UTF-16 of an ASCII or Latin-1 text, little- or big-endian, with its byte-order mark.
std::string utf16(std::u16string_view text, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t c : text) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        out += little ? low : high;
        out += little ? high : low;
    }
    return out;
}

TEST(TextDecoding, EachEncodingLoadsIntoItsLayout) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* encoding;            // as on the command line; "" to find it from the text
        std::vector<std::string> lines;  // the records' text: PC bytes, or UTF-8
        WorkLayout layout;
    };
    constexpr WorkLayout Pc = WorkLayout::Pc, Unicode = WorkLayout::Unicode;
    const std::string e78 = std::string(78, '\x82');
    std::string utf8e78, utf8Zh40;
    for (int i = 0; i < 78; ++i) utf8e78 += "\xC3\xA9";
    for (int i = 0; i < 40; ++i) utf8Zh40 += "\xE4\xB8\xAD";
    // clang-format off
    const Case cases[] = {
        {"UTF-8", "M\xC3\xBCller\r\nQu\xC3\xA9" "bec Eug\xC3\xA8ne\r\n", "",
         {"M\x81ller", "Qu\x82" "bec Eug\x8Ane"}, Pc},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFStra\xC3\x9F" "e", "", {"Stra\xE1" "e"}, Pc},
        {"UTF-16 LE", utf16(u"M\u00FCller\r\n\u00C5se", true), "", {"M\x81ller", "\x8Fse"}, Pc},
        {"UTF-16 BE", utf16(u"M\u00FCller\r\n\u00C5se", false), "", {"M\x81ller", "\x8Fse"}, Pc},
        {"UTF-16 named, with its mark", utf16(u"\u00E9t\u00E9", true), "utf-16", {"\x82t\x82"}, Pc},
        {"an emoji in UTF-16", utf16(u"a\U0001F600b", true), "", {"a\U0001F600b"}, Unicode},
        {"Latin-1 named", "M\xFCller \xC5se \xF8", "latin1", {"M\u00FCller \u00C5se \u00F8"}, Unicode},
        {"CP1252 named", "\x93quoted\x94 \x96 \x80 \xE9", "cp1252", {"\u201Cquoted\u201D \u2013 \u20AC \u00E9"}, Unicode},
        {"CP437 named keeps UTF-8 bytes as they are", "caf\xC3\xA9", "cp437", {"caf\xC3\xA9"}, Pc},
        {"invalid UTF-8 is the PC set, byte for byte", "caf\xC3\xA9 \x82t\xFF", "", {"caf\xC3\xA9 \x82t\xFF"}, Pc},
        {"invalid UTF-8 with a letter the PC set lacks", "\xC5\x81 \xFF", "", {"\xC5\x81 \xFF"}, Pc},
        {"invalid UTF-8 named UTF-8", "a\xFF" "b\xC3", "utf-8", {"a\uFFFD" "b\uFFFD"}, Unicode},
        {"pure ASCII", "plain\r\ntext\r\n", "", {"plain", "text"}, Pc},
        {"letters with and without a PC form", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xC5\xA1 \xC3\xB8 \xC3\xB1", "",
         {"\u0141\u00F3d\u017A \u0161 \u00F8 \u00F1"}, Unicode},
        {"Greek", "\xCE\xA3\xCE\xB1\xCE\xBB\xCE\xA9", "", {"\u03A3\u03B1\u03BB\u03A9"}, Unicode},
        {"Chinese, two cells a character", "\xE4\xB8\xAD\xE6\x96\x87|", "", {"\u4E2D\u6587|"}, Unicode},
        {"a combining accent is composed", "e\xCC\x81t\xC5\x82", "", {"\u00E9t\u0142"}, Unicode},
        {"a combining accent without a composed form stays", "q\xCC\x81\xC5\x82", "", {"q\u0301\u0142"}, Unicode},
        {"78 accented letters are one record", utf8e78, "", {e78}, Pc},
        {"40 wide characters: 39 in the first record, the last starting in its last cell", utf8Zh40, "",
         {utf8Zh40.substr(0, 39 * 3), utf8Zh40.substr(39 * 3)}, Unicode},
    };
    // clang-format on
    for (const Case& c : cases) {
        TempDir dir;
        const Load got = load(dir, c.bytes, c.encoding);
        EXPECT_EQ(got.loaded.layout, c.layout) << c.what;
        std::vector<std::string> expected;
        for (const std::string& line : c.lines) {
            const std::size_t cells = c.layout == Pc ? line.size() : cellsOf(line);
            expected.push_back(
                line + std::string(cells < kWorkRecordLength ? kWorkRecordLength - cells : 0, ' '));
        }
        EXPECT_EQ(got.records, expected) << c.what;
    }
}

TEST(TextDecoding, SequencesCutByTheReadBufferDecodeWhole) {
    // Multi-byte letters across every buffer boundary, in UTF-8 and in UTF-16.
    std::string utf8, pc;
    std::u16string wide;
    while (utf8.size() < 3 * DecodingReader::kReadSize) {
        utf8 += "a\xC3\xBC\xE2\x80\x94";  // a, ü, an em dash
        wide += u"a\u00FC\u2014";
    }
    for (const std::string& bytes : {utf8, utf16(wide, true)}) {
        TempDir dir;
        const Load got = load(dir, bytes);
        std::string joined;
        for (const std::string& r : got.records) joined += r;
        EXPECT_EQ(joined.substr(0, utf8.size()), utf8);
        EXPECT_EQ(got.loaded.layout, WorkLayout::Unicode);
    }
}

// Blocks are decoded on a thread of their own while later ones are read: a malformed byte
// many blocks into a UTF-8 text still makes the whole text the PC set, byte for byte, and a
// text that ends (byte 26) before one is UTF-8 to its end.
TEST(TextDecoding, AFaultFarIntoTheTextDecidesTheSetOnlyIfTheTextReachesIt) {
    std::string utf8;
    std::size_t lines = 0;
    for (; utf8.size() < 6 * DecodingReader::kReadSize; ++lines)
        utf8 += "Eug\xC3\xA8ne M\xC3\xBCller\r\n";
    {
        TempDir dir;
        const Load got = load(dir, utf8 + "\xFF");
        ASSERT_EQ(got.records.size(), lines + 1);
        EXPECT_EQ(got.records.front(), record("Eug\xC3\xA8ne M\xC3\xBCller"));
        EXPECT_EQ(got.records.back(), record("\xFF"));
        EXPECT_EQ(got.loaded.layout, WorkLayout::Pc);
    }
    {
        TempDir dir;
        const Load got = load(dir, utf8 + "\x1A" + utf8 + "\xFF");
        ASSERT_EQ(got.records.size(), lines);
        EXPECT_EQ(got.records.back(), record("Eug\x8Ane M\x81ller"));
    }
}

// The decoder's quick ways through a block (windows of ASCII and two-byte letters) give what
// it gives one byte at a time, where every byte takes the slow way: random texts of ASCII,
// two-byte letters (with and without a PC form, and a combining mark, which gives no byte), longer
// sequences and malformed bytes, thin and dense.
TEST(TextDecoding, QuickWaysMatchTheByteByByteDecoding) {
    // clang-format off
    static constexpr std::string_view kPieces[] = {
        "a", "Smith ", "\r\n", "\xC3\xBC", "\xC3\xA9", "\xC5\x82", "\xCE\xA9", "\xC2\xAD", "e\xCC\x81", "\xD7\x90",
        "\xE2\x80\x94", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xC0\xAF", "\xC1", "\x80", "\xBF", "\xF5", "\xFF",
        "\xE2\x80", "\xC3",
    };
    // clang-format on
    std::mt19937 random(1789);
    for (int round = 0; round < 300; ++round) {
        // Mostly ASCII at first, then ever more letters and faults.
        const int plain = 1 + round % 40;
        std::uniform_int_distribution<int> pick(0,
                                                plain + static_cast<int>(std::size(kPieces)) - 1);
        std::string text;
        const std::size_t size = 100 + static_cast<std::size_t>(round) * 37;
        while (text.size() < size) {
            const int p = pick(random);
            text += p < plain ? (p % 7 == 0 ? std::string_view("Smith ") : std::string_view("a"))
                              : kPieces[static_cast<std::size_t>(p - plain)];
        }
        Utf8Decoder whole(false), byByte(false);
        std::string quick(text.size() + TextDecoder::kExtraRoom, '\0');
        quick.resize(whole.decode(text, false, quick.data()));
        std::string tail(TextDecoder::kExtraRoom + 1, '\0');
        quick.append(tail.data(), whole.decode({}, true, tail.data()));
        std::string slow;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            char piece[1 + TextDecoder::kExtraRoom];
            const bool end = i == text.size();
            slow.append(piece,
                        byByte.decode(end ? std::string_view() : std::string_view(&text[i], 1), end,
                                      piece));
        }
        ASSERT_EQ(quick, slow) << "round " << round;
        ASSERT_EQ(whole.replaced(), byByte.replaced()) << "round " << round;
    }
}

TEST(TextDecoding, KnownEncodingNames) {
    for (const char* name :
         {"utf-8", "UTF-8", "utf-16", "utf-16le", "utf-16be", "cp437", "latin1", "cp1252"})
        EXPECT_TRUE(isKnownEncoding(name)) << name;
    EXPECT_FALSE(isKnownEncoding("no-such-set"));
}

// Every character of a line of any length reaches the work file in order, 78 to a record;
// every record after the first of a line is marked as going on with it.
TEST(WorkFileLongLines, EveryCharacterIsKeptInOrder) {
    for (const std::size_t length : {78u, 79u, 156u, 157u, 1000u, 10u * 1024 * 1024}) {
        std::string line;
        for (std::size_t i = 0; i < length; ++i) line += static_cast<char>('!' + i % 90);
        TempDir dir;
        const Load got = load(dir, "before\r\n" + line + "\r\nafter\r\n");
        const std::size_t pieces = (length + kWorkRecordLength - 1) / kWorkRecordLength;
        ASSERT_EQ(got.records.size(), pieces + 2) << length;
        std::string joined;
        for (std::size_t p = 0; p < pieces; ++p) joined += got.records[1 + p];
        EXPECT_TRUE(joined.substr(0, length) == line) << length;
        EXPECT_EQ(got.records.back(), record("after")) << length;
        // Records: 1 top marker, 2 "before", 3 the line's first piece, ...
        const LoadedText& loaded = got.loaded;
        EXPECT_FALSE(loaded.continues(2) || loaded.continues(3)) << length;
        for (std::size_t p = 1; p < pieces; ++p)
            EXPECT_TRUE(loaded.continues(static_cast<std::int64_t>(3 + p)))
                << length << " piece " << p;
        EXPECT_FALSE(loaded.continues(static_cast<std::int64_t>(3 + pieces))) << length;
    }
}

}  // namespace
}  // namespace gleaner
