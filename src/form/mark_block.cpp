#include "form/capture_form.hpp"

namespace gleaner {

namespace {

// Whether a block cell ends a word: a character with a blank (or the row's end) after it.
bool endsWord(const TextWindow& text, const BlockCell& cell) {
    return !text.blankCell(cell.row, cell.column) &&
           (cell.column == kScreenColumns || text.blankCell(cell.row, cell.column + 1));
}

}  // namespace

// Goes on at the first word character of the next text line, joined as the window says; the
// window scrolls when that line is below its last row. False when there is no such line.
bool CaptureForm::markOnNextLine() {
    TextWindow text = textWindow();
    if (!text.lineDown()) return false;
    const int first = text.firstWordColumn(window.row);
    if (first == 0) {
        // An empty line ends a paragraph: the block stays as it is (the window may have
        // scrolled), and so does the cursor on its last cell.
        window.row = window.mark.cells().back().row;
        return false;
    }
    window.mark.addCell(screen(), window.row, first, text.joinBefore(window.row));
    window.column = first;
    return true;
}

void CaptureForm::markWordOn() {
    TextWindow text = textWindow();
    Marking& mark = window.mark;
    Screen& s = screen();
    // The end of the word the last cell is in; when it already ends one, of the next word.
    if (endsWord(text, mark.cells().back()) || text.blankCell(window.row, window.column)) {
        int next = 0;
        for (int column = window.column + 1; column <= kScreenColumns && next == 0; ++column)
            if (!text.blankCell(window.row, column)) next = column;
        if (next == 0) {
            if (!markOnNextLine()) return;
        } else {
            while (window.column < next) mark.addCell(s, window.row, ++window.column);
        }
    }
    while (!endsWord(text, mark.cells().back())) mark.addCell(s, window.row, ++window.column);
}

void CaptureForm::markWordBack() {
    TextWindow text = textWindow();
    Marking& mark = window.mark;
    Screen& s = screen();
    do {
        if (mark.cells().size() < 2) break;
        mark.takeBackCell(s);
    } while (!endsWord(text, mark.cells().back()));
    moveToBlockEnd();
}

void CaptureForm::moveToBlockEnd() {
    // A last cell that scrolled above the window brings the earlier lines back.
    if (window.mark.cells().back().row < kTextFirstRow) {
        window.row = kTextFirstRow;
        while (window.mark.cells().back().row < kTextFirstRow && textWindow().lineUp()) {
        }
    }
    window.row = window.mark.cells().back().row;
    window.column = window.mark.cells().back().column;
}

Step CaptureForm::markBlock(Key lastKey) {
    Screen& s = screen();
    Marking& mark = window.mark;
    // Left has already taken its cell back; the cursor is on the block's new last cell.
    if (lastKey != kLeft) mark.addCell(s, window.row, window.column);

    for (;;) {
        s.moveCursor(window.row, window.column, false);
        const Key key = console.waitKey();
        if (key == kLeft) {
            if (mark.cells().size() > 1) {
                mark.takeBackCell(s);
                moveToBlockEnd();
                continue;
            }
            if (!mark.takeBackCell(s) && !mark.capture.empty()) mark.capture.pop_back();
            if (mark.capture.empty()) {
                mark.active = false;  // the block is cancelled
                s.setColours(kNormal);
            }
            return textWindow().handleCursorKey(key);
        }
        if (!mark.hasBlock()) {
            // Only a buffer kept from an abandoned block: Right and E as before.
            if ((key == kRight && window.column < kScreenColumns) || key.isLetter('E'))
                return textWindow().handleCursorKey(key);
            continue;
        }
        if (key == kCtrlRight) {
            markWordOn();
        } else if (key == kCtrlLeft) {
            markWordBack();
        } else if (key == kRight && window.column == kScreenColumns) {
            markOnNextLine();
        } else if (key == kRight || key.isLetter('E')) {
            // Right short of column 80 and E; every other key is ignored, so the buffer always
            // holds exactly the highlighted characters.
            return textWindow().handleCursorKey(key);
        }
    }
}

}  // namespace gleaner
