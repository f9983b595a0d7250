#include "form/capture_form.hpp"

namespace gleaner {

Step CaptureForm::markBlock(Key lastKey) {
    Screen& s = screen();
    Marking& mark = window.mark;
    // Left has already taken its cell back; the cursor is on the block's new last cell.
    if (lastKey != kLeft) mark.addCell(s, window.row, window.column);
    s.moveCursor(window.row, window.column, false);

    for (;;) {
        const Key key = console.waitKey();
        if (key == kLeft) {
            if (!mark.takeBackCell(s) && !mark.capture.empty()) mark.capture.pop_back();
            if (mark.capture.empty()) {
                mark.active = false;  // the block is cancelled
                s.setColours(kNormal);
            }
            return textWindow().handleCursorKey(key);
        }
        // Only Right (short of column 80) and E move on; every other key is ignored, so the
        // buffer always holds exactly the highlighted characters.
        if ((key == kRight && window.column < kScreenColumns) || key.isLetter('E'))
            return textWindow().handleCursorKey(key);
    }
}

}  // namespace gleaner
