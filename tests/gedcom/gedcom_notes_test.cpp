#include "gedcom/gedcom_notes.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/scripted_console.hpp"
#include "form/capture_form.hpp"

namespace gleaner {

// Readable failures: the kind of line and its text.
void PrintTo(const GedcomNoteLine& line, std::ostream* out) {
    *out << (line.opensNote ? "NOTE \"" : "CONT \"") << line.text << '"';
}

namespace {

using namespace std::string_literals;

GedcomNoteLine note(std::string text) { return {true, std::move(text)}; }
GedcomNoteLine cont(std::string text) { return {false, std::move(text)}; }

std::vector<GedcomNoteLine> linesOf(std::vector<std::string> contents) {
    Person person;
    for (std::size_t k = 0; k < contents.size(); ++k)
        person.note(static_cast<int>(k) + 1).content = contents[k];
    return gedcomNoteLines(prepareNoteText(person));
}

TEST(GedcomNotes, WellFormedNotes) {
    struct Case {
        const char* what;
        std::vector<std::string> contents;
        std::vector<GedcomNoteLine> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"one piece", {" Born at home.\0"s}, {note("Born at home.")}},
        {"C then N on one line", {" a\0\0b\0\x01" "c\0"s}, {note("a"), cont("b"), note("c")}},
        {"C and N on later lines", {" a\0"s, "\0b\0"s, "\x01" "c\0"s, "\0d\0"s, "\x01" "e\0"s},
         {note("a"), cont("b"), note("c"), cont("d"), note("e")}},
        {"leading blanks and marks go", {"  \0\x01  a b\0"s}, {note("a b")}},
        {"blanks stay inside and at the end", {" a  b \0"s}, {note("a  b ")}},
        {"a continued piece of one blank", {" a\0\0 \0"s}, {note("a"), cont(" ")}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.contents), c.lines) << c.what;
    EXPECT_TRUE(linesOf({" \0"s}).empty());
}

TEST(GedcomNotes, WrappedLinesContinueTheNote) {
    std::string words;
    while (words.size() < 150) words += "parish register ";
    const std::vector<GedcomNoteLine> lines =
        linesOf({" " + words.substr(0, 78) + "\0"s, words.substr(0, 70) + "\0"s});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0].opensNote);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].text.size(), 77u);
        if (i > 0) { EXPECT_FALSE(lines[i].opensNote); }
        joined += lines[i].text;
    }
    EXPECT_EQ(joined, words.substr(0, 78) + words.substr(0, 70));
}

// Mends of text the plain reading would drop or write with marks inside a line.
TEST(GedcomNotes, NoTextIsDroppedAndNoMarkIsWritten) {
    struct Case {
        const char* what;
        std::vector<std::string> contents;
        std::vector<GedcomNoteLine> lines;
    };
    // clang-format off
    const Case cases[] = {
        // A piece stored with L at the start of a later note line begins with no mark.
        {"L on a new note line", {" first\0"s, "second\0"s}, {note("first"), cont("second")}},
        {"L with one character", {" first\0"s, "x\0"s, "\0y\0"s}, {note("first"), cont("x"), cont("y")}},
        // Note line 1 was cut at 78 characters: its closing mark is gone, so the marks of
        // line 2 fall inside the taken line.
        {"cut line, then N", {" " + std::string(77, 'a'), "\x01" "b\0"s}, {note(std::string(77, 'a')), note("b")}},
        {"cut line, then C", {" " + std::string(77, 'a'), "\0b\0"s}, {note(std::string(77, 'a')), cont("b")}},
        {"cut line, then L: nothing parts the texts", {" " + std::string(77, 'a'), "b\0"s},
         {note(std::string(77, 'a') + "b")}},
        {"cut lines, then N on a cut line", {" " + std::string(77, 'a'), "\x01" + std::string(77, 'b')},
         {note(std::string(77, 'a')), note(std::string(77, 'b'))}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.contents), c.lines) << c.what;
}

// A piece stored with an empty capture buffer is an empty line of the note, whichever way it
// was stored and wherever it stands.
TEST(GedcomNotes, EmptyPiecesGiveEmptyLines) {
    struct Case {
        const char* what;
        std::vector<std::string> contents;
        std::vector<GedcomNoteLine> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"L into a later note line, at the end", {" a\0"s, "\0"s}, {note("a"), cont("")}},
        {"C at the end", {" a\0\0\0"s}, {note("a"), cont("")}},
        {"N at the end", {" a\0\x01\0"s}, {note("a"), note("")}},
        {"C, between two pieces", {" a\0\0\0\0b\0"s}, {note("a"), cont(""), cont("b")}},
        {"L into a later note line, then C", {" a\0"s, "\0"s, "\0b\0"s}, {note("a"), cont(""), cont("b")}},
        {"N, then C", {" a\0\x01\0\0b\0"s}, {note("a"), note(""), cont("b")}},
        {"C twice, then N", {" a\0\0\0\0\0\x01" "b\0"s}, {note("a"), cont(""), cont(""), note("b")}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.contents), c.lines) << c.what;
}

TEST(GedcomNotes, ALongUnbrokenTextGoesOnOverFurtherLines) {
    // Five cut note lines without a blank: one text of 390 characters that cannot be wrapped,
    // longer than the pending text may grow.
    std::vector<std::string> contents;
    std::string all;
    for (char c = 'a'; c < 'f'; ++c) {
        contents.emplace_back(78, c);
        all += contents.back();
    }
    contents[0].insert(0, " ");
    const std::vector<GedcomNoteLine> lines = linesOf(contents);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], note(all.substr(0, kMaxNoteLineText)));
    EXPECT_EQ(lines[1], cont(all.substr(kMaxNoteLineText)));
}

// The individual record's note lines as the plain reading takes them: lines cut at line end
// marks found from the third character of the pending text, the pending text refilled from
// chunks 3 and 4 while it stays under 256 characters. `faulty` tells when that reading
// drops text, writes a control byte or an over-long line: the cases the mended reading
// handles otherwise.
struct PlainReading {
    std::vector<GedcomNoteLine> lines;
    bool faulty = false;
};

PlainReading plainReading(NoteChunks chunks) {
    PlainReading result;
    auto write = [&](const std::string& line) {
        if (line.empty()) return;
        if (line[0] != '\x01' && line[0] != '\0') {
            result.faulty = true;  // begins with neither mark: not written
            return;
        }
        std::string rest = line.substr(1);
        for (char c : rest)
            if (static_cast<unsigned char>(c) < 32) result.faulty = true;
        if (rest.size() > kMaxNoteLineText) result.faulty = true;
        result.lines.push_back({line[0] == '\x01', rest});  // a mark alone: an empty line
    };

    std::string pending = chunks[0] + chunks[1];
    std::size_t lead = 0;
    while (lead < pending.size() && static_cast<unsigned char>(pending[lead]) <= 32) ++lead;
    pending.erase(0, lead);
    if (pending.empty()) {
        result.faulty = !chunks[2].empty();
        return result;
    }
    pending.insert(0, "\x01");
    for (;;) {
        const std::size_t p = pending.size() > 2 ? pending.find('\0', 2) : std::string::npos;
        const bool found = p != std::string::npos;
        if (found) {
            write(pending.substr(0, p));
            pending.erase(0, p + 1);
        }
        if (!chunks[2].empty() && pending.size() + chunks[2].size() < 256) {
            pending += chunks[2].substr(2);
            chunks[2].clear();
        }
        if (chunks[2].empty() && !chunks[3].empty() && pending.size() + chunks[3].size() < 256) {
            pending += chunks[3];
            chunks[3].clear();
        }
        if (!found) {
            write(pending);
            if (!chunks[2].empty() || !chunks[3].empty()) result.faulty = true;
            return result;
        }
    }
}

// Random notes built the way the form builds them: pieces of words stored into the note
// lines with the first store, L, C or N.
class NoteMaker {
public:
    explicit NoteMaker(unsigned seed) : random_(seed) {}

    Person person() {
        form_.person = Person{};
        const int stores = pick(1, 10);
        int line = 1;
        for (int s = 0; s < stores; ++s) {
            const bool newLine = s > 0 && pick(0, 1) == 0 && line < kNoteLines;
            if (newLine) ++line;
            window_.mark.capture = piece();
            // L at the start of a later note line is the rare case that loses its mark.
            const char answers[] = {'C', 'N', 'L'};
            const char answer = answers[pick(0, newLine && pick(0, 9) > 0 ? 1 : 2)];
            if (line > 1 || !form_.person.note(1).content.empty()) console_.press(charKey(answer));
            form_.currentField = noteLineField(line);
            capture().storeNoteLine(line);
        }
        return form_.person;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string piece() {
        static const char* const words[] = {"the",     "parish", "register", "of", "Saint", "Mary",
                                            "records", "a",      "baptism",  "in", "1850;", "son"};
        std::string text;
        const int length = pick(0, 30) == 0 ? 0 : pick(1, pick(0, 4) == 0 ? 78 : 40);
        while (static_cast<int>(text.size()) < length) {
            if (pick(0, 150) == 0) {
                text += std::string(static_cast<std::size_t>(pick(20, 90)), 'x');  // a long word
            } else {
                text += words[pick(0, 11)];
            }
            text += pick(0, 200) == 0 ? "\t" : " ";
        }
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
    CaptureForm capture() { return CaptureForm{console_, work_, window_, form_, workPath_}; }

    std::mt19937 random_;
    ScriptedConsole console_;
    WorkFile work_;
    TextWindowState window_;
    FormState form_;
    std::filesystem::path workPath_ = "TXTIN";
};

// Every character of the note after its leading blanks and marks, in order: what the lines
// must carry between them.
std::string visibleText(const NoteChunks& chunks) {
    std::string text =
        chunks[0] + chunks[1] + chunks[2].substr(chunks[2].empty() ? 0 : 2) + chunks[3];
    std::size_t lead = 0;
    while (lead < text.size() && static_cast<unsigned char>(text[lead]) <= 32) ++lead;
    std::string visible;
    for (std::size_t i = lead; i < text.size(); ++i) {
        if (text[i] == '\0' || text[i] == '\x01') continue;
        visible += text[i];
    }
    return visible;
}

TEST(GedcomNotes, FormNotesAgreeWithThePlainReadingWhereItIsSound) {
    NoteMaker maker(20240611);
    int compared = 0;
    constexpr int kPersons = 3000;
    for (int n = 0; n < kPersons; ++n) {
        const Person person = maker.person();
        if (person.note(1).content.empty()) continue;
        const NoteChunks chunks = prepareNoteText(person);
        const std::vector<GedcomNoteLine> lines = gedcomNoteLines(chunks);

        std::string carried;
        for (const GedcomNoteLine& line : lines) {
            carried += line.text;
            EXPECT_LE(line.text.size(), kMaxNoteLineText);
            EXPECT_EQ(line.text.find_first_of("\0\x01"s), std::string::npos);
        }
        ASSERT_EQ(carried, visibleText(chunks)) << "person " << n;
        if (!lines.empty()) { EXPECT_TRUE(lines[0].opensNote); }

        const PlainReading plain = plainReading(chunks);
        if (plain.faulty) continue;
        ++compared;
        ASSERT_EQ(lines, plain.lines) << "person " << n;
    }
    EXPECT_GT(compared, kPersons / 2);  // the comparison is not empty
}

}  // namespace
}  // namespace gleaner
