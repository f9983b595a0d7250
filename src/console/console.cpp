#include "console/console.hpp"

#include <algorithm>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"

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
    std::size_t cells = 0;  // what the line takes on the screen
    for (;;) {
        const Key key = waitKey();
        if (key == kEnter) {
            s.printText("", true);
            return nfcOf(line);
        }
        if (key == kEsc && escapeGivesUp) return std::nullopt;
        if (key == kBackspace) {
            if (line.empty()) continue;
            const std::size_t last = lastCharacterStart(line);
            const int width = cellsOf(decodeUtf8At(line, last).codePoint);
            line.resize(last);
            cells -= static_cast<std::size_t>(width);
            int row = s.cursorRow();
            // After a character in column 80 the cursor waits there for the wrap: that
            // character is the one to take back.
            int column = s.pastLastColumn() ? kScreenColumns + 1 : s.cursorColumn();
            // Step back over the character's cells, wrapping to the end of the previous row.
            for (int step = 0; step < width; ++step) {
                if (column > 1) {
                    --column;
                } else if (row > 1) {
                    --row;
                    column = kScreenColumns;
                }
            }
            s.moveCursor(row, column);
            s.printText(std::string(static_cast<std::size_t>(width), ' '));
            s.moveCursor(row, column);
            continue;
        }
        if (key.isExtended() || key.ch < 32) continue;
        const auto width = static_cast<std::size_t>(cellsOf(key.ch));
        if (cells + width > std::min(maxLength, kMaxLine)) {
            beep();  // the character would not be kept
            if (keyRefused != nullptr) *keyRefused = true;
            continue;
        }
        std::string typed;
        appendUtf8(typed, key.ch);
        line += typed;
        cells += width;
        s.printText(typed);
    }
}

}  // namespace gleaner
