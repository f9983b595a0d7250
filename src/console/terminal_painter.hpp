#pragma once
// The bytes that bring a terminal from what it shows to what the screen model holds: the
// changed cells, the attributes they need and the cursor, gathered in one buffer so that
// every screen update reaches the terminal in a single write.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/screen.hpp"

namespace gleaner {

// The control strings of one terminal, padding removed. An empty string means the terminal
// has no such capability.
struct TerminalCodes {
    std::string moveTo;  // cursor address, a parameterised string: row, column from 0
    std::string plain;   // all attributes off
    std::string bold;
    std::string reverse;
    std::string hideCursor;
    std::string showCursor;
    std::string clearAll;             // blank the whole terminal
    bool moveKeepsAttributes = true;  // moving the cursor is safe while attributes are on
    bool wrapsAtLastColumn = false;   // a character in the last column moves the cursor on

    // The codes of the terminal description in use (after newterm or setupterm).
    static TerminalCodes fromTerminfo();
};

// The bytes that show a cell, given the cells beside it (nullptr at a row's ends): in a UTF-8
// terminal the character itself, a wide one once for both its cells, a combining mark with the
// character before it (its own cell then blank, or over a dotted circle where that character
// cannot take it), a control as its PC glyph and any other invisible character as U+FFFD; in
// any other terminal a plain ASCII look-alike for each cell.
void appendShownForm(std::string& out, const Cell* before, const Cell& cell, const Cell* after,
                     bool unicode);

class TerminalPainter {
public:
    // unicode: glyphs as UTF-8, else ASCII look-alikes.
    TerminalPainter(TerminalCodes codes, bool unicode);

    // The bytes for one update of a terminal of rows x columns: the cells that differ from
    // what was drawn last, then the cursor. Ends with the attributes off. After forget() the
    // terminal is cleared and everything is drawn. The view lasts until the next call.
    std::string_view update(const Screen& screen, int rows, int columns);
    // The notice for a terminal too small for the screen: cleared, the lines at the top left,
    // cut to the width, cursor hidden. What the terminal shows is forgotten.
    std::string_view notice(std::span<const std::string_view> lines, int columns);
    // The bytes that leave the terminal usable: attributes off, cursor shown on the bottom row.
    std::string_view goodbye(int rows);
    // The terminal no longer shows what was drawn (resized, cleared by someone else).
    void forget() { known_ = false; }

private:
    void moveTo(int row, int column);  // 0-based
    void setAttributes(int attributes);
    void putCell(const Screen& screen, int row, int column);  // 0-based
    void setCursorShown(bool shown);

    TerminalCodes codes_;
    bool unicode_;
    bool known_ = false;    // shown_ is what the terminal shows
    int attributes_ = 0;    // what the terminal uses now, bit 1 bold, bit 2 reverse
    int cursorShown_ = -1;  // -1 unknown
    int cursorRow_ = -1;    // where the terminal's cursor is, 0-based; row -1 unknown
    int cursorColumn_ = 0;
    std::array<Cell, kScreenRows * kScreenColumns> shown_{};
    std::string out_;
};

}  // namespace gleaner
