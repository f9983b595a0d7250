#include "form/capture_form.hpp"

namespace gleaner {

Step CaptureForm::markBlock(Key lastKey) {
    Screen& s = screen();
    const int row = window.row;
    const int column = window.column;
    s.moveCursor(row, column, false);
    const auto cellChar = static_cast<char>(s.readCell(row, column));
    if (lastKey != kLeft) window.capture.push_back(cellChar);
    s.printText(std::string(1, cellChar));  // highlighted in the current (reverse) colours
    s.moveCursor(row, column, false);

    for (;;) {
        const Key key = console.waitKey();
        if (key == kLeft) {
            s.setColours(kNormal);
            s.printText(std::string(1, cellChar));
            s.setColours(kReverse);
            if (!window.capture.empty()) window.capture.pop_back();
            if (window.capture.empty()) {
                window.marking = false;
                s.setColours(kNormal);
            }
            return textWindow().handleCursorKey(key);
        }
        // Only Right (short of column 80) and E move on; every other key is ignored, so the
        // buffer always holds exactly the highlighted characters.
        if ((key == kRight && column < kScreenColumns) || key.isLetter('E'))
            return textWindow().handleCursorKey(key);
    }
}

}  // namespace gleaner
