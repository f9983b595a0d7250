#include <gtest/gtest.h>

#include "form/capture_form.hpp"
#include "form/form_navigation.hpp"
#include "form/form_run.hpp"

namespace gleaner {
namespace {

using testing::FormRun;
using testing::joinLines;

const std::string kNotePrompt =
    "  Continue <L>ine,     <C>ontinue Note,    <N>ew Note,  or   <DEL>ete Line     ";
const std::string kTextKeyLine =
    "\x1b\x18\x19\x1a Cursor    <B>egin     <E>nd     <F>ile    <DEL>ete   <ESC> to DOS   <H>elp";

const std::string kEnd(1, '\0');    // line end mark
const std::string kStart(1, '\1');  // note start mark

std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

// Marks a block, stores it into note line k and answers the prompt (0: no answer).
void storeNote(FormRun& run, int row, int column, int length, int k, char answer) {
    run.markAndEnter(row, column, length);
    run.toField(noteLineField(k));
    run.key(kEnter);
    if (answer != 0) run.key(charKey(answer));
    run.run();
}

void setNote(FormRun& run, int k, std::string content, std::string display) {
    run.app.form.person.note(k) = NoteLine{std::move(content), std::move(display)};
}

TEST(NoteLines, ExampleSequenceFirstPieceThenContinueNoteThenNewNote) {
    FormRun run;
    const int salem = run.columnOf(18, "Salem");
    storeNote(run, 14, 5, 5, 1, 0);  // "smith": no prompt on an empty first line
    EXPECT_EQ(run.console.beeps(), 2);
    EXPECT_EQ(run.row(7), padded("smith"));
    EXPECT_EQ(run.row(12).substr(0, 79), kTextKeyLine);

    storeNote(run, 15, 6, 11, 1, 'C');  // "Springfield"
    storeNote(run, 18, salem, 5, 1, 'n');
    EXPECT_EQ(run.console.beeps(), 2 + 3 + 3);  // each later store also sounds its prompt

    const NoteLine& line = run.person().note(1);
    EXPECT_EQ(line.content,
              " smith" + kEnd + kEnd + "Springfield" + kEnd + kStart + "Salem" + kEnd);
    EXPECT_EQ(line.display, "smith \\Springfield\\\\Salem");
    EXPECT_EQ(run.row(7), padded("smith \\Springfield\\\\Salem"));
    EXPECT_TRUE(run.allColoured(7, 1, 26, kBright));
    EXPECT_EQ(run.row(12).substr(0, 79), kTextKeyLine);
    // The block of the last store is repainted and the cursor lands after it.
    EXPECT_TRUE(run.allColoured(18, 1, 80, kNormal));
    EXPECT_EQ(run.app.window.column, salem + 5);
    EXPECT_EQ(run.app.window.mark.capture, "");
}

TEST(NoteLines, PromptWaitsForLCNOrDel) {
    FormRun run;
    storeNote(run, 14, 5, 5, 1, 0);
    run.markAndEnter(15, 6, 11);
    run.keys({charKey('n'), kEnter, charKey('x'), kEnter, charKey('q'), kRight, kIns, kEsc});
    run.run();
    EXPECT_EQ(run.row(12).substr(0, 79), kNotePrompt);
    EXPECT_TRUE(run.allColoured(12, 1, 79, kReverse));
    EXPECT_FALSE(run.screen().cursorShown());
    EXPECT_EQ(run.person().note(1).content, " smith" + kEnd);
    EXPECT_EQ(run.row(7), padded("smith"));
    EXPECT_EQ(run.console.keysLeft(), 0u);
}

TEST(NoteLines, FirstStoreIntoAnotherEmptyLineAsksHowItJoins) {
    const struct {
        char answer;
        std::string content, display;
    } cases[] = {
        {'L', "smith" + kEnd, "smith"},
        {'l', "smith" + kEnd, "smith"},
        {'C', kEnd + "smith" + kEnd, " \\smith"},
        {'c', kEnd + "smith" + kEnd, " \\smith"},
        {'N', kStart + "smith" + kEnd, "\\\\smith"},
        {'n', kStart + "smith" + kEnd, "\\\\smith"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        FormRun run;
        storeNote(run, 14, 5, 5, 2, c.answer);
        EXPECT_EQ(run.person().note(2).content, c.content);
        EXPECT_EQ(run.person().note(2).display, c.display);
        EXPECT_EQ(run.row(8), padded(c.display));
        EXPECT_EQ(run.console.beeps(), 3);
        EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
    }
}

TEST(NoteLines, ContinueLineJoinsWithExactlyOneBlank) {
    FormRun run(
        joinLines({"\x02\x03"
                   "def ghi",
                   "second"}));
    setNote(run, 2, "abc" + kEnd + kStart + kEnd, "abc");
    storeNote(run, 13, 1, 5, 2, 'L');
    EXPECT_EQ(run.person().note(2).content, "abc def" + kEnd);
    EXPECT_EQ(run.person().note(2).display, "abc def");
    EXPECT_EQ(run.row(8), padded("abc def"));
    // The block is repainted as it was marked, control bytes included.
    EXPECT_EQ(run.cells(13, 1, 5),
              "\x02\x03"
              "def");

    // An empty buffer adds a blank and a line end mark.
    FormRun empty;
    setNote(empty, 3, "abc" + kEnd, "abc");
    empty.keys({charKey('e'), kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter,
                charKey('l')});
    empty.run();
    EXPECT_EQ(empty.person().note(3).content, "abc " + kEnd);
    EXPECT_EQ(empty.person().note(3).display, "abc ");
}

TEST(NoteLines, WrapCutsAtTheLastBlankFromPositionSixty) {
    // A 90-character text with blanks at the given positions (from 1).
    auto text = [](std::initializer_list<int> blanks, std::size_t length = 90) {
        std::string s(length, 'x');
        for (int b : blanks) s[static_cast<std::size_t>(b - 1)] = ' ';
        return s;
    };
    const struct {
        std::string in, out;
    } cases[] = {
        {text({50, 70}), text({50, 70}, 70) + " "},
        {text({60}), text({60}, 60) + " "},
        {text({78}), text({78}, 78) + " "},
        {text({59, 79}), text({59}, 78)},
        {text({}), text({}, 78)},
        {text({10}, 78), text({10}, 78)},
        {text({}, 79), text({}, 78)},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapNoteLine(c.in), c.out) << c.in;
}

// A piece that does not fit where it is stored goes on into the next note lines, cut after a
// blank, so that the lines joined hold the whole of it; lines after them move down. When the
// five lines cannot hold it, nothing is stored, the bell rings and row 12 says so.
TEST(NoteLines, APieceThatDoesNotFitGoesOnIntoTheNextLines) {
    const std::string block = "in Springfield, Massachusetts, son of Peter";
    const std::string a70(70, 'a');
    FormRun run;
    ASSERT_EQ(run.cells(15, 3, static_cast<int>(block.size())), block);
    setNote(run, 3, a70 + kEnd, a70);
    setNote(run, 4, "later" + kEnd, "later");
    storeNote(run, 15, 3, static_cast<int>(block.size()), 3, 'L');
    EXPECT_EQ(run.person().note(3).content, a70 + " in ");
    EXPECT_EQ(run.person().note(4).content, "Springfield, Massachusetts, son of Peter" + kEnd);
    EXPECT_EQ(run.person().note(5).content, "later" + kEnd);  // moved down
    EXPECT_EQ(run.person().note(3).content + run.person().note(4).content,
              a70 + " " + block + kEnd);
    EXPECT_EQ(run.row(9), padded(a70 + " in"));
    EXPECT_EQ(run.row(10), padded("Springfield, Massachusetts, son of Peter"));
    EXPECT_EQ(run.row(11), padded("later"));
    EXPECT_EQ(run.row(12).substr(0, 79), kTextKeyLine);

    // A new note that runs over two more lines.
    FormRun two;
    setNote(two, 2, a70 + kEnd, a70);
    two.goTo(13, 1);
    const Key end = extendedKey(scan::End);
    two.keys({charKey('b'), end, kCtrlRight, end, kCtrlRight, end, charKey('e')});
    two.toField(NoteLine2);
    two.keys({kEnter, charKey('n')});
    two.run();
    std::string joined;
    for (int k = 2; k <= 4; ++k) {
        EXPECT_LE(two.person().note(k).content.size(), 78u) << k;
        joined += two.person().note(k).content;
    }
    // The piece is the whole block, however long: three rows here.
    EXPECT_EQ(joined, a70 + kEnd + kStart + testing::kSampleLines[0] + " " +
                          testing::kSampleLines[1].substr(4) + " " +
                          testing::kSampleLines[2].substr(2) + kEnd);
    EXPECT_NE(two.person().note(4).content, "");
    EXPECT_EQ(two.person().note(5).content, "");

    // All five lines in use and no room after line 5: nothing is stored.
    FormRun full;
    for (int k = 1; k <= 5; ++k) setNote(full, k, a70 + kEnd, a70);
    const int beeps = full.console.beeps();
    storeNote(full, 15, 3, static_cast<int>(block.size()), 5, 'L');
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(full.person().note(k).content, a70 + kEnd) << k;
    EXPECT_EQ(full.console.beeps() - beeps, 4);  // form, prompt, back, and the bell
    EXPECT_EQ(full.row(12).substr(0, 34), " ** No room in the notes: the five");
    EXPECT_TRUE(full.allColoured(15, 1, 80, kNormal));  // the block is let go
    EXPECT_EQ(full.app.window.mark.capture, "");
    full.key(kIns);  // the message stays until the next key
    full.run();
    EXPECT_EQ(full.row(12).substr(0, 79), kTextKeyLine);
    // Line 2 of five, with lines 3 to 5 in use: they cannot move down either.
    FormRun noRoom;
    for (int k = 2; k <= 5; ++k) setNote(noRoom, k, a70 + kEnd, a70);
    storeNote(noRoom, 15, 3, static_cast<int>(block.size()), 2, 'C');
    EXPECT_EQ(noRoom.person().note(2).content, a70 + kEnd);
    EXPECT_EQ(noRoom.person().note(1).content, "");

    // A whole row: the blanks that end it go before the line is measured.
    FormRun row;
    storeNote(row, 16, 1, 80, 2, 'C');
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    EXPECT_EQ(row.person().note(2).content, kEnd + letters + kEnd);
    EXPECT_EQ(row.person().note(2).display, " \\" + letters);
    EXPECT_EQ(row.person().note(3).content, "");
}

// N goes to a note line where the whole piece fits, or to the first empty one.
TEST(NoteLines, NGoesWhereTheWholePieceFits) {
    const std::string a40(40, 'a'), a60(60, 'a');
    const struct {
        std::vector<std::string> contents;
        int length;  // of the marked piece
        int line;
    } cases[] = {
        {{}, 10, 1},
        {{a40}, 10, 1},
        {{a40}, 40, 2},  // 40 + 40 + 2 is more than 78
        {{a40, a60}, 20, 3},
        {{a40, a60}, 16, 2},                 // 60 + 16 + 2 fits line 2 exactly
        {{a40, "", a60}, 10, 3},             // after the last line in use
        {{a40, a60, a60, a60, a60}, 30, 5},  // fits nowhere and no line is empty: the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.contents.size()) + "/" + std::to_string(c.length));
        Person person;
        for (std::size_t k = 0; k < c.contents.size(); ++k)
            person.note(static_cast<int>(k + 1)).content = c.contents[k];
        EXPECT_EQ(nextNoteLine(person, static_cast<std::size_t>(c.length)), noteLineField(c.line));
    }
}

// The first piece of note line 1 gets a leading blank in the content only, so the content can
// be cut where the display is not: the line then shows what the content keeps, and the next
// line the rest.
TEST(NoteLines, AFirstPieceCutShowsWhatIsKept) {
    const std::string words =
        "He came north with a freight outfit in 1866 and in the year following opened";
    std::string six;
    for (int i = 0; i < 11; ++i) six += "abcdef ";
    const struct {
        std::string row, kept, rest;
    } cases[] = {
        {words + " a", words, "a"},  // 78 characters: the last word goes on
        {six + "xyz", six.substr(0, six.size() - 1), "xyz"},  // 80 characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        FormRun run(joinLines({c.row}));
        storeNote(run, 13, 1, static_cast<int>(c.row.size()), 1, 0);
        EXPECT_EQ(run.person().note(1).content, " " + c.kept + " ");
        EXPECT_EQ(run.row(7), padded(c.kept));
        EXPECT_EQ(run.person().note(2).content, c.rest + kEnd);
        EXPECT_EQ(run.row(8), padded(c.rest));
    }
}

TEST(NoteLines, DelEmptiesTheLine) {
    // Del in the form: nothing is repainted in the text window.
    FormRun run;
    storeNote(run, 14, 5, 49, 1, 0);    // "smith, ... 1870"
    storeNote(run, 16, 1, 36, 1, 'L');  // the letters, cut where the content reaches 78
    ASSERT_EQ(run.person().note(1).content.size(), 78u);
    const int start = run.columnOf(14, "Johann");
    run.markAndEnter(14, start, 6);
    run.toField(NoteLine1);  // N would pass over the full line
    run.key(kDel);
    run.run();
    EXPECT_EQ(run.person().note(1).content, "");
    EXPECT_EQ(run.person().note(1).display, "");
    EXPECT_EQ(run.row(7), std::string(80, ' '));
    EXPECT_TRUE(run.allColoured(14, 1, 80, kNormal));  // the block is repainted
    EXPECT_EQ(run.app.window.column, start + 6);
    EXPECT_EQ(run.row(12).substr(0, 79), kTextKeyLine);
    EXPECT_EQ(run.app.window.mark.capture, "");
    EXPECT_EQ(run.step.id, StepId::TextKeyLoop);

    // Del at the prompt: the block is repainted as after any store.
    FormRun prompt;
    storeNote(prompt, 14, 5, 5, 2, 'L');
    ASSERT_EQ(prompt.row(8), padded("smith"));
    prompt.markAndEnter(14, start, 6);
    prompt.toField(NoteLine2);
    prompt.keys({kEnter, kDel});
    prompt.run();
    EXPECT_EQ(prompt.person().note(2).content, "");
    EXPECT_EQ(prompt.person().note(2).display, "");
    EXPECT_EQ(prompt.row(8), std::string(80, ' '));
    EXPECT_TRUE(prompt.allColoured(14, 1, 80, kNormal));
    EXPECT_EQ(prompt.app.window.column, start + 6);
    EXPECT_EQ(prompt.row(12).substr(0, 79), kTextKeyLine);
}

TEST(NoteLines, InsShowsAStarAfterTheContent) {
    const std::string content = "abcdefghi" + kEnd;  // 10 characters
    FormRun during;
    setNote(during, 2, content, "abcdefghi");
    during.key(charKey('e'));
    during.toField(NoteLine2);
    during.key(kIns);
    during.type("typed");
    during.run();
    EXPECT_EQ(during.cell(8, 11), (Cell{'*', kBright}));
    EXPECT_EQ(during.cells(8, 12, 5), "typed");
    EXPECT_TRUE(during.allColoured(8, 12, 16, kBright));
}

// Typing stops where a store would begin to cut: a typed piece and its two marks fit beside
// the content, each refused character rings the bell, and the row then shows exactly the
// line's display text, with nothing of the typed echo left beside it.
TEST(NoteLines, TypingStopsAtWhatTheNoteLineKeeps) {
    auto words = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "abcd ";
        return s;
    };
    const std::string ten = "abcdefghi" + kEnd;
    const struct {
        std::string content;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"", "hello world", "hello world"},
        {"", words(16), words(16).substr(0, 76)},  // 80 typed, 76 taken
        {"", std::string(80, 'x'), std::string(76, 'x')},
        {ten, words(14), words(14).substr(0, 66)},  // 70 typed after 10, 66 taken
        {ten, std::string(66, 'y'), std::string(66, 'y')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FormRun run;
        const int start = run.columnOf(14, "Johann");
        run.markAndEnter(14, start, 6);
        setNote(run, 2, c.content, c.content.empty() ? "" : "abcdefghi");
        run.toField(NoteLine2);
        run.key(kIns);
        run.type(c.typed);
        run.keys({kEnter, charKey('L')});
        const int beepsBefore = run.console.beeps();
        run.run();
        const std::string expected =
            c.content.empty() ? c.kept + kEnd : "abcdefghi " + c.kept + kEnd;
        EXPECT_EQ(run.person().note(2).content, expected);
        EXPECT_EQ(run.row(8), padded(run.person().note(2).display + " "));
        const int refused = static_cast<int>(c.typed.size() - c.kept.size());
        EXPECT_EQ(run.console.beeps() - beepsBefore, 3 + refused);    // form, prompt, back
        EXPECT_TRUE(run.allColoured(14, start, start + 5, kNormal));  // every store repaints
        EXPECT_EQ(run.app.window.column, start + 6);
    }

    // Into an empty first line there is no prompt, and the star is overwritten.
    FormRun first;
    first.keys({charKey('e'), charKey('n'), kIns});
    first.type("hello world");
    first.key(kEnter);
    first.run();
    EXPECT_EQ(first.person().note(1).content, " hello world" + kEnd);
    EXPECT_EQ(first.row(7), padded("hello world"));
    EXPECT_EQ(first.step.id, StepId::TextKeyLoop);
}

// However long the typing on note line 5 goes on, the echo stays above the text window.
TEST(NoteLines, LongTypingNeverReachesTheTextWindow) {
    FormRun run;
    const std::vector<std::string> form = {run.row(1), run.row(6)};
    run.key(charKey('e'));
    run.toField(NoteLine5);
    run.key(kIns);
    std::string typed;
    for (int i = 0; i < 60; ++i) typed += "abcd ";
    run.type(typed);
    run.keys({kEnter, charKey('L')});
    run.run();
    EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
    EXPECT_EQ(run.row(1), form[0]);
    EXPECT_EQ(run.row(6), form[1]);
    EXPECT_EQ(run.row(13), padded(testing::kSampleLines[0]));
    EXPECT_EQ(run.row(12).substr(0, 79), kTextKeyLine);
    const std::string kept = typed.substr(0, 76);
    EXPECT_EQ(run.person().note(5).content, kept + kEnd);
    EXPECT_EQ(run.row(11), padded(kept + " "));
}

TEST(NoteLines, ControlBytesAreShownAsBlanksAndAMarkCodeIsStoredAsOne) {
    // A text byte with a mark's code would split the filed note; other control bytes are kept.
    FormRun run(
        joinLines({"a\x01\x02"
                   "b",
                   "c\x01"
                   "d",
                   "three"}));
    storeNote(run, 13, 1, 4, 1, 0);
    EXPECT_EQ(run.person().note(1).content,
              " a \x02"
              "b" +
                  kEnd);
    EXPECT_EQ(run.person().note(1).display,
              "a\x01\x02"
              "b");
    EXPECT_EQ(run.row(7), padded("a  b"));
    EXPECT_TRUE(run.allColoured(7, 1, 5, kBright));
    storeNote(run, 14, 1, 3, 1, 'C');
    EXPECT_EQ(run.person().note(1).content,
              " a \x02"
              "b" +
                  kEnd + kEnd + "c d" + kEnd);

    // The line of NUL cells past the end marker adds nothing to a note.
    FormRun nul(joinLines({"one", "two", "three"}));
    nul.goTo(24, 1);
    nul.key(kDown, 2);  // the end marker, then a line of NUL bytes
    nul.run();
    storeNote(nul, 24, 1, 3, 1, 0);
    EXPECT_EQ(nul.person().note(1).content, " " + kEnd);
    EXPECT_EQ(nul.row(7), std::string(80, ' '));
}

}  // namespace
}  // namespace gleaner
