#pragma once
// The text window, rows 13-24 of the screen: twelve records of the work file at a time, a
// cursor moved over them, paging, line scrolling and the help screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "text/marking.hpp"
#include "text/screen_texts.hpp"
#include "text/step.hpp"
#include "text/text_search.hpp"
#include "text/word_characters.hpp"
#include "text/window_rows.hpp"
#include "load/work_file.hpp"

namespace gleaner {


struct TextWindowState {
    int row = kTextFirstRow;  // the text cursor
    int column = 1;
    std::int64_t nextRecord = 2;  // the record after the last one drawn
    std::int64_t topRecord = 2;   // the record drawn on row 13
    bool keepPlace = false;       // the next drawing of the form shows the same page
    bool keyLineMessage = false;  // row 12 shows a message until the next key
    Marking mark;                 // the block being marked and the capture buffer
    std::string searchText;       // the text the last search looked for
    LoadedText loaded;            // what loading found out about the text shown
    std::string
        helpSettings;  // the help's second page says on its last row which settings are in use
    // What row 12 shows while the text window has the keyboard: the key line, or the relation
    // declared for the person on the form.
    std::string keyLine{kTextKeyLine};
};

struct TextWindow {
    Console& console;
    WorkFile& work;
    TextWindowState& state;

    // Draws the page from next record on and starts browsing.
    Step fillTextWindow();
    // Waits for a key and dispatches it.
    Step textKeyLoop();
    // Cursor movement, paging, scrolling and help, for browsing and for marking.
    Step handleCursorKey(Key key);
    // The help screen over rows 12-25; the page is drawn again afterwards.
    void showHelp();
    // Shows a message on row 12 in place of the text key line until the next key; the cursor
    // goes back to the text cursor.
    void showMessage(std::string_view text);

    // The record shown on a row of the window.
    std::int64_t recordOnRow(int row) const { return state.topRecord + (row - kTextFirstRow); }
    // What joins a piece of a block on `row` to the piece on the row above in the capture:
    // nothing when the two are pieces of one line that the loading cut, else one blank.
    std::string_view joinBefore(int row) const;
    // Whether the next record goes on with the line of the record on `row`.
    bool continuesBelow(int row) const;
    // The row's last column of text: the record's last one when the line goes on below.
    int lastTextColumn(int row) const;
    // Whether the cell holds the first or the last character of a word, the records of a cut
    // line taken as one line.
    bool startsWordAt(int row, int column) const;
    bool endsWordAt(int row, int column) const;
    // Whether a cell shows no character of a word (a blank, or NUL past the end of the text).
    bool blankCell(int row, int column) const;
    // The first column of the row that shows a word's character; 0 when there is none.
    int firstWordColumn(int row) const;
    // One row down, scrolling the next line in on the last row (the block's cells move with
    // it); false at the end of the text.
    bool lineDown();
    // One row up, drawing the window one record earlier on the first row; false at the top.
    bool lineUp();
    // A stretch of the text from a place on, as a block marked along it captures it: the
    // pieces of a cut line joined with nothing, lines as lineJoin says. `places` holds the
    // record and column of each character, record 0 for a blank that joins two lines. It ends
    // at an empty line, at the end of the text, or after `lines` lines.
    struct Stretch {
        std::u32string text;  // cells
        std::vector<TextPlace> places;
    };
    Stretch stretchFrom(TextPlace from, int lines) const;
    // The place of the first character of the word at `at`, on the record before when the
    // loading cut the word there, on the line before when a hyphen there joins it.
    TextPlace wordStartOf(TextPlace at) const;
    // The hyphen that ends the line before, when `at` is its line's first word and the block
    // joins the two without a blank.
    std::optional<TextPlace> hyphenBefore(TextPlace at) const;
    TextPlace placeOf(const BlockCell& cell) const { return {recordOnRow(cell.row), cell.column}; }

    // Starts a block at `first` (brought onto the window if it is above it) and marks on to
    // `last`; the cursor ends on the block's last cell.
    void markFromTo(TextPlace first, TextPlace last);
    // Marks the word under the cursor without its punctuation (W and the word mark); false on
    // a blank.
    bool markWordHere();
    // Marking (the block is state.mark, its last cell under the cursor). Ctrl-Right: to the
    // end of the word the last cell is in, or of the next word when it ends one; a word's end
    // leaves out its punctuation.
    void markWordOn();
    // Ctrl-Left: back to the end of the previous word, never below the block's first cell.
    void markWordBack();
    // End: on to the last character of the cursor's row. Home: back to the block's first cell.
    void markToRowEnd();
    void markBackToFirstCell();
    // Esc: the block is let go, its highlight repainted and the buffer emptied; the cursor
    // goes back to where the block began.
    void letBlockGo();
    // The block goes on on the next text line; false when there is none (or it is empty).
    bool markOnNextLine();
    // The cursor on the block's last cell, bringing earlier lines back if it scrolled above.
    void moveToBlockEnd();
    // After a message on row 12: the text key line again and the cursor back in the text.
    Step resumeTextKeys();

private:
    void homeScan();
    void endScan();
    // Draws the page from next record on; rows without a record are blank.
    void drawPage();
    void scrollLineIn();
    // Ctrl-Right and Ctrl-Left while browsing: to the start of the next or previous word.
    void nextWordStart();
    void previousWordStart();
    // Whether a record's character is blank, read from the window or, off it, from the file.
    bool blankInText(std::int64_t record, int column) const;
    // A record of the text, read from the file; empty for a record that is not text (the
    // markers, and past the end).
    std::u32string textRecord(std::int64_t record) const;
    // Marks on cell by cell until the block's last cell is at `last` or the text ends.
    void markThrough(TextPlace last);
    // Takes back the punctuation that ends the block's last word.
    void takeBackWordPunctuation();
    // The index in the stretch of the last character of the word a word key marks to.
    std::size_t blockEndIn(const Stretch& stretch, const TextWord& word) const;
    // The cursor onto the block's first or last cell, bringing the lines back if it scrolled
    // above the window.
    void moveToCell(bool firstCell);
    // The block's next cell along the text, on the next line after the blanks that end a line.
    bool markNextCell();
    // W: marks the word under the cursor and goes to the form with it.
    Step markWord();
    // "/" and n: the search prompt, and the next place of the text searched for.
    Step askForSearch();
    Step searchAgain();
};

}  // namespace gleaner
