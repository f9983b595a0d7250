// Word moves, word marks, marks across lines and W, through the program's own steps.
#include <gtest/gtest.h>

#include "form/form_run.hpp"

namespace gleaner {
namespace {

using testing::FormRun;
using testing::joinLines;

// Row 14: "    smith, Johann Friedrich Wilhelm  born 12 May 1870"
// Row 15: "  in Springfield, Massachusetts, son of Peter"
struct At {
    int row, column;
};

At cursorAfter(FormRun& run, std::initializer_list<Key> keys) {
    run.keys(keys);
    run.run();
    return {run.app.window.row, run.app.window.column};
}

TEST(WordMoves, CtrlArrowsGoFromWordStartToWordStartAcrossRows) {
    FormRun run;
    run.goTo(14, 1);
    for (const char* word :
         {"smith,", "Johann", "Friedrich", "Wilhelm", "born", "12", "May", "1870"}) {
        const At at = cursorAfter(run, {kCtrlRight});
        EXPECT_EQ(at.row, 14) << word;
        EXPECT_EQ(at.column, run.columnOf(14, word)) << word;
    }
    At at = cursorAfter(run, {kCtrlRight});  // on to the next row's first word
    EXPECT_EQ(at.row, 15);
    EXPECT_EQ(at.column, 3);
    at = cursorAfter(run, {kCtrlLeft});  // and back to the last word of the row above
    EXPECT_EQ(at.row, 14);
    EXPECT_EQ(at.column, run.columnOf(14, "1870"));
    at = cursorAfter(run, {kRight, kCtrlLeft});  // inside a word: to its start
    EXPECT_EQ(at.column, run.columnOf(14, "1870"));

    // An empty line is passed over.
    run.goTo(16, 30);
    run.run();
    ASSERT_EQ(run.app.window.row, 16);
    ASSERT_EQ(run.app.window.column, 30);
    at = cursorAfter(run, {kCtrlRight});
    EXPECT_EQ(at.row, 18);
    EXPECT_EQ(at.column, 1);
    // Row 13 of the first page: the window goes back to the top marker, as Up does, and no
    // further.
    run.goTo(13, 1);
    at = cursorAfter(run, {kCtrlLeft});
    EXPECT_EQ(at.row, 13);
    EXPECT_EQ(run.cells(13, 25, 18), "**  TOP OF FILE **");
    EXPECT_EQ(at.column, 41);
    at = cursorAfter(run, {kCtrlLeft, kCtrlLeft, kCtrlLeft, kCtrlLeft, kCtrlLeft, kCtrlLeft});
    EXPECT_EQ(at.row, 13);
    EXPECT_EQ(at.column, 25);
}

TEST(WordMoves, TheWindowScrollsAtItsTopAndBottomRows) {
    FormRun run;
    run.goTo(24, 6);  // "line twelve", on "twelve"
    At at = cursorAfter(run, {kCtrlRight});
    EXPECT_EQ(at.row, 24);
    EXPECT_EQ(at.column, 1);
    EXPECT_EQ(run.cells(24, 1, 13), "line thirteen");
    EXPECT_EQ(run.cells(23, 1, 11), "line twelve");
    EXPECT_EQ(run.app.window.nextRecord, 15);

    run.goTo(13, 1);  // the window now starts one record later
    at = cursorAfter(run, {kCtrlLeft});
    EXPECT_EQ(at.row, 13);
    EXPECT_EQ(run.cells(13, 1, 9), "Baptisms ");
    EXPECT_EQ(at.column, run.columnOf(13, "1870"));

    // At the end of the text the cursor stays on the last row.
    FormRun end(joinLines({"one two"}));
    end.goTo(13, 5);
    at = cursorAfter(end, {kCtrlRight, kCtrlRight, kCtrlRight, kCtrlRight, kCtrlRight, kCtrlRight});
    EXPECT_LE(at.row, 24);
    EXPECT_EQ(end.step.id, StepId::TextKeyLoop);
}

// A fresh run with the cursor at (row, column) and the keys pressed; it may end while marking.
struct Marked : FormRun {
    Marked(int row, int column, std::initializer_list<Key> keys,
           const std::string& text = joinLines(testing::kSampleLines))
        : FormRun(text) {
        goTo(row, column);
        this->keys(keys);
        run();
    }
    Marked(int row, std::string_view word, int offset, std::initializer_list<Key> keys)
        : FormRun() {
        goTo(row, columnOf(row, word) + offset);
        this->keys(keys);
        run();
    }
    const std::string& capture() const { return app.window.mark.capture; }
};

TEST(WordMarks, CtrlRightMarksToTheWordEndAndCtrlLeftTakesAWordBack) {
    const Key b = charKey('b');
    Marked inside(14, "Johann", 2, {b, kCtrlRight});
    EXPECT_EQ(inside.capture(), "hann");
    EXPECT_EQ(inside.app.window.column, inside.columnOf(14, "Johann") + 5);

    Marked three(14, "Johann", 2, {b, kCtrlRight, kCtrlRight, kCtrlRight});
    const int johann = three.columnOf(14, "Johann");
    EXPECT_EQ(three.capture(), "hann Friedrich Wilhelm");
    EXPECT_TRUE(three.allColoured(14, johann + 2, johann + 23, kReverse));
    EXPECT_TRUE(three.allColoured(14, johann + 24, 80, kNormal));
    EXPECT_EQ(three.app.window.column, johann + 23);

    Marked back(14, "Johann", 2, {b, kCtrlRight, kCtrlRight, kCtrlRight, kCtrlLeft});
    EXPECT_EQ(back.capture(), "hann Friedrich");
    EXPECT_TRUE(back.allColoured(14, johann + 16, 80, kNormal));
    EXPECT_EQ(back.app.window.column, johann + 15);

    // Ctrl-Left with no earlier word end in the block goes back to its first cell.
    Marked first(14, "Johann", 0, {b, kCtrlRight, kCtrlLeft});
    EXPECT_EQ(first.capture(), "J");
    EXPECT_TRUE(first.app.window.mark.active);

    // The keys that marking ignores stay ignored.
    Marked ignored(14, "Johann", 2, {b, kCtrlRight, kUp, kDown, kTab, kShiftTab, kPgUp, kPgDn});
    EXPECT_EQ(ignored.capture(), "hann");
    EXPECT_EQ(ignored.app.window.row, 14);

    // On a blank between words Ctrl-Right takes the blanks and the next word.
    Marked blank(14, "Wilhelm", 7, {b, kCtrlRight});
    EXPECT_EQ(blank.capture(), "  born");
}

TEST(WordMarks, ABlockGoesOnAcrossLinesAndTakesTheJoinBack) {
    const Key b = charKey('b');
    Marked across(14, "May", 0, {b, kCtrlRight, kCtrlRight, kCtrlRight});
    const int may = across.columnOf(14, "May");
    EXPECT_EQ(across.capture(), "May 1870 in");
    EXPECT_TRUE(across.allColoured(14, may, may + 7, kReverse));
    EXPECT_TRUE(across.allColoured(14, may + 8, 80, kNormal));
    EXPECT_TRUE(across.allColoured(15, 1, 2, kNormal));
    EXPECT_TRUE(across.allColoured(15, 3, 4, kReverse));
    EXPECT_EQ(across.app.window.row, 15);
    EXPECT_EQ(across.app.window.column, 4);

    Marked back(14, "May", 0, {b, kCtrlRight, kCtrlRight, kCtrlRight, kLeft, kLeft});
    EXPECT_EQ(back.capture(), "May 1870");
    EXPECT_TRUE(back.allColoured(15, 1, 80, kNormal));
    EXPECT_EQ(back.app.window.row, 14);
    EXPECT_EQ(back.app.window.column, may + 7);

    Marked wordBack(14, "May", 0, {b, kCtrlRight, kCtrlRight, kCtrlRight, kCtrlLeft});
    EXPECT_EQ(wordBack.capture(), "May 1870");
    EXPECT_EQ(wordBack.app.window.row, 14);

    // Stored: the value is the joined text, both rows are repainted, the cursor goes on after
    // the block's last cell.
    Marked stored(
        14, "May", 0,
        {b, kCtrlRight, kCtrlRight, kCtrlRight, charKey('e'), charKey('b'), charKey('1'), kEnter});
    EXPECT_EQ(stored.person().value(POB1), "May 1870 in");
    EXPECT_TRUE(stored.allColoured(14, 1, 80, kNormal));
    EXPECT_TRUE(stored.allColoured(15, 1, 80, kNormal));
    EXPECT_EQ(stored.app.window.row, 15);
    EXPECT_EQ(stored.app.window.column, 5);

    // Right on column 80 goes on at the next line's first character.
    Marked right(13, 79, {b, kRight, kRight});
    EXPECT_EQ(right.capture(), "   s");
    EXPECT_EQ(right.app.window.row, 14);
    EXPECT_EQ(right.app.window.column, 5);

    // An empty line below ends the block's growth.
    Marked paragraph(16, "0123456789", 0, {b, kCtrlRight, kCtrlRight});
    EXPECT_EQ(paragraph.capture(), "0123456789");
    EXPECT_EQ(paragraph.app.window.row, 16);
}

TEST(WordMarks, ABlockOnTheLastRowScrollsTheWindowAndMovesWithIt) {
    const Key b = charKey('b');
    Marked run(24, 6, {b, kCtrlRight, kCtrlRight});  // "twelve", then "line" of the next line
    EXPECT_EQ(run.capture(), "twelve line");
    EXPECT_EQ(run.cells(23, 1, 11), "line twelve");
    EXPECT_TRUE(run.allColoured(23, 6, 11, kReverse));
    EXPECT_TRUE(run.allColoured(24, 1, 4, kReverse));
    EXPECT_TRUE(run.allColoured(24, 5, 80, kNormal));
    EXPECT_EQ(run.app.window.row, 24);

    Marked back(24, 6, {b, kCtrlRight, kCtrlRight, kLeft, kLeft, kLeft, kLeft});
    EXPECT_EQ(back.capture(), "twelve");
    EXPECT_EQ(back.app.window.row, 23);
    EXPECT_EQ(back.app.window.column, 11);
}

TEST(MarkWord, WMarksTheWordUnderTheCursorAndGoesToTheForm) {
    FormRun run;
    const int friedrich = run.columnOf(14, "Friedrich");
    run.goTo(14, friedrich + 4);
    run.keys({charKey('w'), kEnter});
    run.run();
    EXPECT_EQ(run.person().value(SurName), "Friedrich");
    EXPECT_TRUE(run.allColoured(14, 1, 80, kNormal));
    EXPECT_EQ(run.app.window.column, friedrich + 9);
    EXPECT_EQ(run.console.beeps(), 2);

    // On a blank W does nothing.
    FormRun blank;
    blank.goTo(17, 3);
    blank.key(charKey('W'));
    blank.run();
    EXPECT_EQ(blank.step.id, StepId::TextKeyLoop);
    EXPECT_FALSE(blank.app.window.mark.active);
    EXPECT_EQ(blank.app.window.mark.capture, "");
    EXPECT_EQ(blank.console.beeps(), 0);
    EXPECT_TRUE(blank.allColoured(17, 1, 80, kNormal));
}

// Lines longer than a record: the loading cut them at 78 characters into records of their own.
// Row 13 ends "... Wilhe" at column 78 and row 14 goes on "lmina Schmidt"; rows 15 and 16 are
// cut at a blank: row 15 ends with one and row 16 starts "Anna Maria".
const std::string kCutLines = joinLines({std::string(72, 'a') + " Wilhelmina Schmidt",
                                         std::string(77, 'b') + " Anna Maria", "next line"});

TEST(CutLines, ABlockGoesOnIntoTheNextRecordWithNothingBetween) {
    const Key b = charKey('b');
    Marked word(13, 74, {b, kCtrlRight}, kCutLines);
    EXPECT_EQ(word.capture(), "Wilhelmina");
    EXPECT_TRUE(word.allColoured(13, 74, 78, kReverse));
    EXPECT_TRUE(word.allColoured(13, 79, 80, kNormal));
    EXPECT_TRUE(word.allColoured(14, 1, 5, kReverse));
    EXPECT_TRUE(word.allColoured(14, 6, 80, kNormal));
    EXPECT_EQ(word.app.window.row, 14);
    EXPECT_EQ(word.app.window.column, 5);

    Marked two(13, 74, {b, kCtrlRight, kCtrlRight}, kCutLines);
    EXPECT_EQ(two.capture(), "Wilhelmina Schmidt");

    // Right on the record's last column goes on at the next record's first.
    Marked right(13, 77, {b, kRight, kRight}, kCutLines);
    EXPECT_EQ(right.capture(), "hel");
    EXPECT_EQ(right.app.window.row, 14);
    EXPECT_EQ(right.app.window.column, 1);

    // Cut at a blank: the blank is captured (and shown) where the text has it.
    Marked blank(15, 77, {b, kCtrlRight}, kCutLines);
    EXPECT_EQ(blank.capture(), "b Anna");
    EXPECT_TRUE(blank.allColoured(15, 77, 78, kReverse));
    EXPECT_TRUE(blank.allColoured(16, 1, 4, kReverse));
    EXPECT_TRUE(blank.allColoured(16, 5, 80, kNormal));

    // The end of a cut line joins the next line with one blank, as every line does.
    Marked line(16, 6, {b, kCtrlRight, kCtrlRight}, kCutLines);
    EXPECT_EQ(line.capture(), "Maria next");
}

TEST(CutLines, LeftAndCtrlLeftTakeTheJoinBack) {
    const Key b = charKey('b');
    Marked left(13, 74, {b, kCtrlRight, kLeft, kLeft, kLeft, kLeft, kLeft}, kCutLines);
    EXPECT_EQ(left.capture(), "Wilhe");
    EXPECT_TRUE(left.allColoured(14, 1, 80, kNormal));
    EXPECT_EQ(left.app.window.row, 13);
    EXPECT_EQ(left.app.window.column, 78);
    Marked leftMore(13, 74, {b, kCtrlRight, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft}, kCutLines);
    EXPECT_EQ(leftMore.capture(), "Wilh");

    // Ctrl-Left: a cut word is one word, so the block goes back to the previous word's end.
    Marked back(13, 74, {b, kCtrlRight, kCtrlRight, kCtrlLeft}, kCutLines);
    EXPECT_EQ(back.capture(), "Wilhelmina");
    Marked whole(13, 74, {b, kCtrlRight, kCtrlLeft}, kCutLines);
    EXPECT_EQ(whole.capture(), "W");
    EXPECT_EQ(whole.app.window.row, 13);
    EXPECT_TRUE(whole.allColoured(14, 1, 80, kNormal));
    Marked blank(15, 77, {b, kCtrlRight, kCtrlLeft}, kCutLines);
    EXPECT_EQ(blank.capture(), "b");
    EXPECT_TRUE(blank.allColoured(15, 78, 80, kNormal));
    EXPECT_TRUE(blank.allColoured(16, 1, 80, kNormal));
}

TEST(CutLines, WTakesACutWordWholeFromEitherPiece) {
    for (const At at : {At{13, 76}, At{14, 3}}) {
        FormRun run(kCutLines);
        run.goTo(at.row, at.column);
        run.keys({charKey('w'), kEnter});
        run.run();
        EXPECT_EQ(run.person().value(SurName), "Wilhelmina") << at.row;
        EXPECT_TRUE(run.allColoured(13, 1, 80, kNormal));
        EXPECT_TRUE(run.allColoured(14, 1, 80, kNormal));
    }
}

// Eleven short lines, a cut line and `more` lines (a page more by default): the cut line's
// first piece is on row 24 of the first page, and its second piece on row 13 of the next.
std::string cutLineAtPageEnd(int more = 13) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 11; ++i) lines.push_back("line " + std::to_string(i));
    lines.push_back(std::string(72, 'a') + " Wilhelmina Schmidt");
    for (int i = 12; i < 12 + more; ++i) lines.push_back("line " + std::to_string(i));
    return joinLines(lines);
}

TEST(CutLines, APieceOnTheLastRowScrollsTheRestIn) {
    const std::string lines = cutLineAtPageEnd();
    Marked run(24, 74, {charKey('b'), kCtrlRight}, lines);
    EXPECT_EQ(run.capture(), "Wilhelmina");
    EXPECT_TRUE(run.allColoured(23, 74, 78, kReverse));
    EXPECT_TRUE(run.allColoured(24, 1, 5, kReverse));
    EXPECT_EQ(run.app.window.row, 24);

    Marked back(24, 74, {charKey('b'), kCtrlRight, kCtrlLeft}, lines);
    EXPECT_EQ(back.capture(), "W");
    EXPECT_EQ(back.app.window.row, 23);
}

TEST(CutLines, APieceOnTheFirstRowIsNoWordStart) {
    // A full next page, and a last page of three rows: the window goes back one record either way.
    for (const int more : {13, 2}) {
        SCOPED_TRACE(more);
        const std::string lines = cutLineAtPageEnd(more);
        // The next page starts with the second piece: Ctrl-Left from inside it goes to the
        // word's start on the record above, which the window scrolls back in.
        FormRun left(lines);
        left.keys({kPgDn, kRight, kRight, kCtrlLeft});
        left.run();
        EXPECT_EQ(left.app.window.row, 13);
        EXPECT_EQ(left.app.window.column, 74);
        EXPECT_EQ(left.cells(13, 74, 5), "Wilhe");

        FormRun word(lines);
        word.keys({kPgDn, kRight, kRight, charKey('w'), kEnter});
        word.run();
        EXPECT_EQ(word.person().value(SurName), "Wilhelmina");

        FormRun up(lines);
        up.keys({kPgDn, kUp});
        up.run();
        EXPECT_EQ(up.cells(13, 74, 5), "Wilhe");
        EXPECT_EQ(up.cells(14, 1, 5), "lmina");
    }
}

}  // namespace
}  // namespace gleaner

namespace gleaner {
namespace {

// A surname before its given names, an initial, an abbreviation, brackets and a divided word.
const std::string kPunctuated = testing::joinLines({
    "HARLAN, JOSIAH, born in Greene Co., Penn. The son of J. W. Harlan.",  // row 13
    "Gudrun Jons-",                                                        // row 14
    "dottir of Middal, and Anna Smith-",                                   // row 15
    "Jones (Crane) of Boston.",                                            // row 16
});

TEST(WordPunctuation, WAndCtrlRightLeaveOutTheWordsPunctuation) {
    const Key b = charKey('b'), w = charKey('w'), k = charKey('k');
    // W on a surname with a comma; the surname goes in without it.
    Marked surname(13, 3, {w, kEnter}, kPunctuated);
    EXPECT_EQ(surname.person().value(SurName), "HARLAN");
    EXPECT_TRUE(surname.allColoured(13, 1, 80, kNormal));

    // Ctrl-Right stops before the comma, and the next one takes the comma and the next word.
    Marked one(13, 1, {b, kCtrlRight}, kPunctuated);
    EXPECT_EQ(one.capture(), "HARLAN");
    EXPECT_TRUE(one.allColoured(13, 7, 80, kNormal));
    Marked two(13, 1, {b, kCtrlRight, kCtrlRight}, kPunctuated);
    EXPECT_EQ(two.capture(), "HARLAN, JOSIAH");
    Marked back(13, 1, {b, kCtrlRight, kCtrlRight, kCtrlLeft}, kPunctuated);
    EXPECT_EQ(back.capture(), "HARLAN");
    EXPECT_TRUE(back.allColoured(13, 7, 80, kNormal));
    // Right still takes the comma cell by cell.
    Marked right(13, 1, {b, kCtrlRight, kRight}, kPunctuated);
    EXPECT_EQ(right.capture(), "HARLAN,");

    // Abbreviations and initials keep their full stop, a word at a sentence end does not.
    const int co = surname.columnOf(13, "Co.");
    Marked abbreviation(13, co, {b, kCtrlRight, kCtrlRight}, kPunctuated);
    EXPECT_EQ(abbreviation.capture(), "Co., Penn.");
    const int initial = surname.columnOf(13, "J. W.");
    Marked initials(13, initial, {b, kCtrlRight, kCtrlRight, kCtrlRight}, kPunctuated);
    EXPECT_EQ(initials.capture(), "J. W. Harlan");

    // K marks the word and keeps it marked; brackets around it are left out.
    Marked crane(16, 9, {k}, kPunctuated);
    EXPECT_EQ(crane.capture(), "Crane");
    EXPECT_TRUE(crane.app.window.mark.active);
    EXPECT_TRUE(crane.allColoured(16, 7, 7, kNormal));
    EXPECT_TRUE(crane.allColoured(16, 8, 12, kReverse));
    EXPECT_TRUE(crane.allColoured(16, 13, 80, kNormal));
    EXPECT_EQ(crane.app.window.column, 12);
    Marked middal(15, 12, {k, kEnter}, kPunctuated);  // Enter does nothing while marking
    EXPECT_EQ(middal.capture(), "Middal");
}

TEST(LineJoins, ADividedWordJoinsWholeAndAHyphenatedNameKeepsItsHyphen) {
    const Key b = charKey('b'), w = charKey('w');
    // Jons- and dottir: one word, no blank and no hyphen; the hyphen cell stays highlighted.
    Marked divided(14, 8, {b, kCtrlRight}, kPunctuated);
    EXPECT_EQ(divided.capture(), "Jonsdottir");
    EXPECT_TRUE(divided.allColoured(14, 8, 12, kReverse));
    EXPECT_TRUE(divided.allColoured(15, 1, 6, kReverse));
    Marked word(14, 9, {w, kEnter}, kPunctuated);
    EXPECT_EQ(word.person().value(SurName), "Jonsdottir");
    // From the half on the next line too.
    Marked second(15, 3, {w, kEnter}, kPunctuated);
    EXPECT_EQ(second.person().value(SurName), "Jonsdottir");
    EXPECT_TRUE(second.allColoured(14, 1, 80, kNormal));
    // Taken back over the line end: the hyphen is in the block again.
    Marked left(14, 8, {b, kCtrlRight, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft}, kPunctuated);
    EXPECT_EQ(left.capture(), "Jons-");
    EXPECT_EQ(left.app.window.row, 14);
    Marked leftMore(14, 8, {b, kCtrlRight, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft},
                    kPunctuated);
    EXPECT_EQ(leftMore.capture(), "Jons");

    // Smith- and Jones: a capital after the hyphen, so the hyphen stays; no blank either.
    const int smith = divided.columnOf(15, "Smith-");
    Marked name(15, smith, {b, kCtrlRight}, kPunctuated);
    EXPECT_EQ(name.capture(), "Smith-Jones");
    Marked back(15, smith, {b, kCtrlRight, kLeft, kLeft, kLeft, kLeft, kLeft}, kPunctuated);
    EXPECT_EQ(back.capture(), "Smith-");
}

// The top marker is no text: the word keys and the marks find nothing there, and a block
// marked over it with B keeps what it shows.
TEST(MarkingKeys, TheMarkersHoldNoWordToMark) {
    for (const char key : {'w', 'k', 'd', 'm', 'p'}) {
        SCOPED_TRACE(key);
        FormRun run;
        run.keys({kUp, kRight, charKey(key)});  // row 13: "** TOP OF FILE **" from column 25
        run.goTo(13, 26);
        run.key(charKey(key));
        run.run();
        ASSERT_EQ(run.cells(13, 25, 18), "**  TOP OF FILE **");
        EXPECT_EQ(run.step.id, StepId::TextKeyLoop);
        EXPECT_FALSE(run.app.window.mark.active);
        EXPECT_EQ(run.person().value(SurName), "");
    }
    FormRun block;
    block.key(kUp);
    block.goTo(13, 25);
    block.keys({charKey('b'), kCtrlRight, kCtrlRight, kCtrlLeft});
    block.run();
    EXPECT_TRUE(block.app.window.mark.active);
    EXPECT_EQ(block.app.window.mark.capture.substr(0, 1), "*");
}

TEST(MarkingKeys, EndHomeAndEscWhileMarking) {
    const Key b = charKey('b');
    // End: on to the row's last character; then on over the line end as Right would.
    Marked end(13, 1, {b, kEnd}, kPunctuated);
    EXPECT_EQ(end.capture(), "HARLAN, JOSIAH, born in Greene Co., Penn. The son of J. W. Harlan.");
    EXPECT_EQ(end.app.window.column, 66);
    EXPECT_TRUE(end.allColoured(13, 1, 66, kReverse));
    Marked endTwice(13, 1, {b, kEnd, kEnd}, kPunctuated);
    EXPECT_EQ(endTwice.capture(), end.capture());
    // Home: back to the block's first cell, also from the next line.
    Marked home(13, 9, {b, kEnd, kRight, kCtrlRight, kHome}, kPunctuated);
    EXPECT_EQ(home.capture(), "J");
    EXPECT_EQ(home.app.window.row, 13);
    EXPECT_EQ(home.app.window.column, 9);
    EXPECT_TRUE(home.allColoured(13, 10, 80, kNormal));
    EXPECT_TRUE(home.allColoured(14, 1, 80, kNormal));
    EXPECT_TRUE(home.app.window.mark.active);

    // Esc: the block goes, the highlight with it, and the cursor is where B was pressed.
    Marked esc(13, 9, {b, kEnd, kRight, kCtrlRight, kEsc}, kPunctuated);
    EXPECT_FALSE(esc.app.window.mark.active);
    EXPECT_EQ(esc.capture(), "");
    EXPECT_EQ(esc.app.window.row, 13);
    EXPECT_EQ(esc.app.window.column, 9);
    EXPECT_TRUE(esc.allColoured(13, 1, 80, kNormal));
    EXPECT_TRUE(esc.allColoured(14, 1, 80, kNormal));
    EXPECT_EQ(esc.step.id, StepId::TextKeyLoop);
    EXPECT_EQ(esc.console.screen().colours(), kNormal);
    // The program goes on browsing: Esc now asks to leave (nothing is on the form: it leaves).
    esc.key(kRight);
    esc.run();
    EXPECT_EQ(esc.app.window.column, 10);
}

}  // namespace
}  // namespace gleaner
