#include "console/console.hpp"

#include <algorithm>

namespace gleaner {

std::string Console::readLine(std::size_t maxLength) { return *editLine(maxLength, false); }

std::string Console::readLine(std::size_t maxLength, bool& keyRefused) {
    keyRefused = false;
    return *editLine(maxLength, false, &keyRefused);
}

std::optional<std::string> Console::readLineOrEscape(std::size_t maxLength) {
    return editLine(maxLength, true);
}

std::optional<std::string> Console::editLine(std::size_t maxLength, bool escapeGivesUp,
                                             bool* keyRefused) {
    Screen& s = screen_;
    std::string line;
    for (;;) {
        const Key key = waitKey();
        if (key == kEnter) {
            s.printText("", true);
            return line;
        }
        if (key == kEsc && escapeGivesUp) return std::nullopt;
        if (key == kBackspace) {
            if (line.empty()) continue;
            line.pop_back();
            int row = s.cursorRow();
            // After a character in column 80 the cursor waits there for the wrap: that
            // character is the one to take back.
            int column = s.pastLastColumn() ? kScreenColumns + 1 : s.cursorColumn();
            // Step back one cell, wrapping to the end of the previous row.
            if (column > 1) {
                --column;
            } else if (row > 1) {
                --row;
                column = kScreenColumns;
            }
            s.moveCursor(row, column);
            s.printText(" ");
            s.moveCursor(row, column);
            continue;
        }
        if (key.isExtended() || key.ch < 32) continue;
        if (line.size() >= std::min(maxLength, kMaxLine)) {
            beep();  // the character would not be kept
            if (keyRefused != nullptr) *keyRefused = true;
            continue;
        }
        line.push_back(static_cast<char>(key.ch));
        s.printText(std::string(1, static_cast<char>(key.ch)));
    }
}

}  // namespace gleaner
