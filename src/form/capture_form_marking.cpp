#include "form/capture_form.hpp"

namespace gleaner {

Step CaptureForm::markBlock(Key lastKey) {
    Screen& s = screen();
    Marking& mark = window.mark;
    TextWindow text = textWindow();
    if (lastKey.isLetter('K')) {
        // The word mark: the word under the cursor, without its punctuation.
        if (!text.markWordHere()) return Step{StepId::TextKeyLoop};
    } else if (lastKey != kLeft) {
        // Left has already taken its cell back; the cursor is on the block's new last cell.
        mark.addCell(s, window.row, window.column);
    }

    for (;;) {
        s.moveCursor(window.row, window.column, false);
        const Key key = console.waitKey();
        if (key == kEsc) {
            text.letBlockGo();
            s.moveCursor(window.row, window.column, true);
            return Step{StepId::TextKeyLoop};
        }
        if (key == kLeft) {
            if (mark.cells().size() > 1) {
                mark.takeBackCell(s);
                text.moveToBlockEnd();
                continue;
            }
            if (!mark.takeBackCell(s) && !mark.capture.empty()) mark.capture.pop_back();
            if (mark.capture.empty()) {
                mark.active = false;  // the block is cancelled
                s.setColours(kNormal);
            }
            return text.handleCursorKey(key);
        }
        if (!mark.hasBlock()) {
            // Only a buffer kept from an abandoned block: Right and E as before.
            if ((key == kRight && window.column < kScreenColumns) || key.isLetter('E'))
                return text.handleCursorKey(key);
            continue;
        }
        if (key == kCtrlRight) {
            text.markWordOn();
        } else if (key == kCtrlLeft) {
            text.markWordBack();
        } else if (key == kEnd) {
            text.markToRowEnd();
        } else if (key == kHome) {
            text.markBackToFirstCell();
        } else if (key == kRight && window.column >= text.lastTextColumn(window.row)) {
            text.markOnNextLine();
        } else if (key == kRight || key.isLetter('E')) {
            // Right short of the row's last text column and E; every other key is ignored, so the buffer always
            // holds exactly the highlighted characters.
            return text.handleCursorKey(key);
        }
    }
}

}  // namespace gleaner
