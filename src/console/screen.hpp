#pragma once
// The 80 x 25 text screen held in memory: cells of Unicode characters and colour pairs, the
// scroll window, the cursor and the current colours. Every screen of the program draws here;
// a terminal backend only shows it. Text comes in as UTF-8; a character takes the cells of
// charset/unicode_text.hpp: a wide one its cell and the one to its right, marked as its right
// half. Writing over either half of a wide character blanks the other.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gleaner {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Colours {
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    bool operator==(const Colours&) const = default;
};

inline constexpr Colours kNormal{7, 0};
inline constexpr Colours kBright{15, 0};
inline constexpr Colours kReverse{0, 7};

struct Cell {
    char32_t ch = ' ';
    Colours colours = kNormal;
    bool rightHalf = false;  // the right half of the wide character in the cell before
    bool operator==(const Cell&) const = default;
};

class Screen {
public:
    Screen();

    // Rows first..last (1-based, inclusive) become the active window.
    void setScrollWindow(int first, int last);
    // Blanks the active window in the current colours; cursor to its first row, column 1.
    void clearWindow();
    void moveCursor(int row, int column);
    void moveCursor(int row, int column, bool shown);
    void setColours(std::uint8_t foreground, std::uint8_t background);
    void setColours(Colours colours) { colours_ = colours; }
    // Writes the text at the cursor; past column 80 it continues on the next row. With a line
    // end the cursor moves to column 1 of the next row; on the last row of the active window
    // that window scrolls up one row first.
    void printText(std::string_view text, bool lineEnd = false);
    // Moves the print position to that column of the current row.
    void tabTo(int column);

    // The character shown in a cell (rows 1-25, columns 1-80); the right half of a wide
    // character reads as its character.
    char32_t readCell(int row, int column) const;
    const Cell& cell(int row, int column) const;
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_ > kScreenColumns ? kScreenColumns : column_; }
    // True after a character was printed in column 80: the cursor shows on column 80, and the
    // next character goes to column 1 of the next row.
    bool pastLastColumn() const { return column_ > kScreenColumns; }
    bool cursorShown() const { return shown_; }
    Colours colours() const { return colours_; }
    int windowFirst() const { return first_; }
    int windowLast() const { return last_; }

    // Shows again a screen saved earlier (a copy of this one): cells, window, cursor and
    // colours; the display sees a change.
    void restore(const Screen& earlier) {
        const std::uint64_t version = version_;
        *this = earlier;
        version_ = version + 1;
    }
    // Counts every change, so a display can tell whether it must redraw.
    std::uint64_t version() const { return version_; }

private:
    void putChar(char32_t ch);
    // The cell is about to be written: the other half of a wide character there is blanked.
    void releaseCell(int row, int column);
    void newLine();
    void scrollWindowUp();
    Cell& at(int row, int column) { return cells_[(row - 1) * kScreenColumns + (column - 1)]; }

    std::array<Cell, kScreenRows * kScreenColumns> cells_{};
    int first_ = 1;
    int last_ = kScreenRows;
    int row_ = 1;
    int column_ = 1;  // 81 means "past the last column": the next character wraps
    bool shown_ = true;
    Colours colours_ = kNormal;
    std::uint64_t version_ = 0;
};

}  // namespace gleaner
