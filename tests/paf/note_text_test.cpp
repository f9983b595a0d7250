#include "paf/note_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gleaner {
namespace {

using namespace std::string_literals;

const std::string kBreak = "\0\0"s;

Person withNotes(std::vector<std::string> contents) {
    Person person;
    for (std::size_t k = 0; k < contents.size(); ++k)
        person.note(static_cast<int>(k) + 1).content = contents[k];
    return person;
}

// Words of varied length separated by single blanks, exactly `length` characters long.
std::string prose(std::size_t length) {
    static const std::vector<std::string> words = {
        "the", "parish", "register", "of", "Saint", "Mary", "records", "a", "baptism", "in"};
    std::string text;
    for (std::size_t w = 0; text.size() < length; ++w) text += words[w % words.size()] + " ";
    text.resize(length);
    return text;
}

// The lines of a wrapped text: split at every mark, each break counting as one line end.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\0' || c == '\x01') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

TEST(PrepareNoteText, ShortNoteIsOneChunkBehindItsLinkRoom) {
    std::string piece(40, 'p');
    NoteChunks chunks = prepareNoteText(withNotes({" " + piece + "\0"s}));
    EXPECT_EQ(chunks[0], "\0\0 "s + piece + "\0"s);
    EXPECT_EQ(chunks[0].size(), 44u);
    EXPECT_EQ(chunks[1], "");
    EXPECT_EQ(chunks[2], "");
    EXPECT_EQ(chunks[3], "");
}

TEST(PrepareNoteText, JoinsLinesWithoutSeparatorsAndDropsLeadingMarks) {
    NoteChunks chunks = prepareNoteText(
        withNotes({"\x01\0 one\0"s, "\0two\0"s, "\x01three\0"s, "four\0"s, "\0five\0"s}));
    EXPECT_EQ(chunks[0], "\0\0 one\0\0two\0\x01three\0"s);
    // The second part starts the second record when the first part fits the first.
    EXPECT_EQ(chunks[1], "four\0\0five\0"s);
}

TEST(PrepareNoteText, FirstBreakFollowsLastBlankWithinSeventySevenAndNoLineIsLonger) {
    std::string part = prose(300);
    std::size_t lastBlank = part.rfind(' ', 76);
    NoteChunks chunks = prepareNoteText(withNotes({part}));
    std::string text = chunks[0] + chunks[1] + chunks[2].substr(chunks[2].empty() ? 0 : 2);

    EXPECT_EQ(text.substr(2, lastBlank + 1), part.substr(0, lastBlank + 1));
    EXPECT_EQ(text.substr(2 + lastBlank + 1, 2), kBreak);

    std::string unwrapped;
    for (const std::string& line : linesOf(text.substr(2))) {
        EXPECT_LE(line.size(), 77u) << line;
        unwrapped += line;
    }
    EXPECT_EQ(unwrapped, part);
}

TEST(PrepareNoteText, LineReachingWidthOnABlankKeepsThatBlank) {
    std::string part = std::string(76, 'a') + " bcd";
    NoteChunks chunks = prepareNoteText(withNotes({part}));
    EXPECT_EQ(chunks[0], "\0\0"s + std::string(76, 'a') + " " + kBreak + "bcd");
}

TEST(PrepareNoteText, WordLongerThanALineEndsTheWrappingOfItsPart) {
    // The leading blank of note line 1 is the only blank before the long word.
    std::string tail =
        " and then many more words that would need wrapping if wrapping went on here";
    std::string part = " " + std::string(100, 'x') + tail;
    NoteChunks chunks = prepareNoteText(withNotes({part}));
    std::string text = chunks[0] + chunks[1];
    EXPECT_EQ(text, "\0\0 "s + kBreak + std::string(100, 'x') + tail);
}

TEST(PrepareNoteText, ALongWordAfterABreakEndsTheWrappingRatherThanBreakingAgain) {
    // The search for a blank stops at the break before the long word's line, so the blank
    // before that break is not found again and the walk ends.
    std::string part = "aaaa bbbb " + std::string(150, 'x') + " and more words after it";
    NoteChunks chunks = prepareNoteText(withNotes({part}));
    std::string text = chunks[0] + chunks[1];
    EXPECT_EQ(text,
              "\0\0aaaa bbbb "s + kBreak + std::string(150, 'x') + " and more words after it");
}

TEST(PrepareNoteText, SecondPartContinuesTheColumnOfTheFirst) {
    // The first part's last line holds 70 characters and no mark ends it.
    std::string first = std::string(70, 'a');
    NoteChunks chunks = prepareNoteText(withNotes({first, "", "", "abc defgh ijk"}));
    EXPECT_EQ(chunks[1], "abc "s + kBreak + "defgh ijk");
}

TEST(PrepareNoteText, SecondPartWithoutBlankInItsLineIsLeftAsItIs) {
    std::string first = std::string(70, 'a');
    std::string second = std::string(30, 'b') + " c";
    NoteChunks chunks = prepareNoteText(withNotes({first, "", "", second}));
    EXPECT_EQ(chunks[1], second);
}

TEST(PrepareNoteText, SecondPartAfterAnUnbrokenLineIsWrappedFromItsFirstMarkOn) {
    // Note line 3 holds a 77-character word cut short with its line end mark, so the first
    // part ends on a full line that was not broken; note line 4 goes on that line with a few
    // words and then a line of its own. The count passes 77 without reaching it again on the
    // long line, so that line stays as it is, and the line after the mark is wrapped.
    const std::string longWord = "\0"s + std::string(77, 'x');
    const std::string next = prose(100);
    const std::size_t lastBlank = next.rfind(' ', 76);
    NoteChunks chunks =
        prepareNoteText(withNotes({" start\0"s, "", longWord, "more words\0"s + next + "\0"s}));
    EXPECT_EQ(chunks[0], "\0\0 start\0"s + longWord);
    EXPECT_EQ(chunks[1], "more words\0"s + next.substr(0, lastBlank + 1) + kBreak +
                             next.substr(lastBlank + 1) + "\0"s);
}

std::string lines(char letter, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(50, letter) + "\0"s;
    return text;
}

TEST(PrepareNoteText, CutsIntoChunksOfAtMost128WithLinkRoomBeforeChunkThree) {
    struct Case {
        int firstLines, secondLines;
        std::size_t sizes[4];
    };
    // 51 bytes per line; the first part gains 2 link bytes, chunk 3 gains 2 more.
    const Case cases[] = {
        {1, 0, {53, 0, 0, 0}},
        {1, 1, {53, 51, 0, 0}},
        {3, 2, {128, 128, 3, 0}},
        {5, 3, {128, 128, 128, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstLines << "+" << c.secondLines);
        std::string first = lines('a', c.firstLines);
        std::string second = lines('b', c.secondLines);
        NoteChunks chunks = prepareNoteText(withNotes({first, "", "", second}));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(chunks[i].size(), c.sizes[i]) << "chunk " << i + 1;
        std::string joined = chunks[0] + chunks[1];
        if (!chunks[2].empty()) {
            EXPECT_EQ(chunks[2].substr(0, 2), "\0\0"s);
            joined += chunks[2].substr(2) + chunks[3];
        }
        EXPECT_EQ(joined, "\0\0"s + first + second);
    }
}

}  // namespace
}  // namespace gleaner
