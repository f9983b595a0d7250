#include "console/screen.hpp"

#include <algorithm>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"

namespace gleaner {

namespace {
int clampRow(int row) { return std::clamp(row, 1, kScreenRows); }
int clampColumn(int column) { return std::clamp(column, 1, kScreenColumns); }
}  // namespace

Screen::Screen() = default;

void Screen::setScrollWindow(int first, int last) {
    first_ = clampRow(first);
    last_ = std::max(first_, clampRow(last));
    ++version_;
}

void Screen::clearWindow() {
    for (int r = first_; r <= last_; ++r)
        for (int c = 1; c <= kScreenColumns; ++c) at(r, c) = Cell{' ', colours_};
    row_ = first_;
    column_ = 1;
    ++version_;
}

void Screen::moveCursor(int row, int column) {
    row_ = clampRow(row);
    column_ = clampColumn(column);
    ++version_;
}

void Screen::moveCursor(int row, int column, bool shown) {
    moveCursor(row, column);
    shown_ = shown;
}

void Screen::setColours(std::uint8_t foreground, std::uint8_t background) {
    colours_ = Colours{foreground, background};
}

void Screen::scrollWindowUp() {
    for (int r = first_; r < last_; ++r)
        for (int c = 1; c <= kScreenColumns; ++c) at(r, c) = at(r + 1, c);
    for (int c = 1; c <= kScreenColumns; ++c) at(last_, c) = Cell{' ', colours_};
}

void Screen::newLine() {
    column_ = 1;
    if (row_ == last_)
        scrollWindowUp();
    else if (row_ < kScreenRows)
        ++row_;
}

void Screen::releaseCell(int row, int column) {
    Cell& cell = at(row, column);
    if (cell.rightHalf && column > 1) {
        at(row, column - 1) = Cell{' ', at(row, column - 1).colours};
    } else if (column < kScreenColumns && at(row, column + 1).rightHalf) {
        at(row, column + 1) = Cell{' ', at(row, column + 1).colours};
    }
}

void Screen::putChar(char32_t ch) {
    if (column_ > kScreenColumns) newLine();
    const bool wide = cellsOf(ch) == 2;
    if (wide && column_ == kScreenColumns) {
        // Half a character would not show: the last column stays blank, and the character
        // goes on the next row.
        releaseCell(row_, column_);
        at(row_, column_) = Cell{' ', colours_};
        newLine();
    }
    releaseCell(row_, column_);
    at(row_, column_) = Cell{ch, colours_};
    ++column_;
    if (wide) {
        releaseCell(row_, column_);
        at(row_, column_) = Cell{ch, colours_, true};
        ++column_;
    }
}

void Screen::printText(std::string_view text, bool lineEnd) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            putChar(byte);
            ++i;
            continue;
        }
        const DecodedCharacter d = decodeUtf8At(text, i);
        putChar(d.codePoint);
        i += d.length;
    }
    if (lineEnd) newLine();
    ++version_;
}

void Screen::tabTo(int column) {
    column_ = clampColumn(column);
    ++version_;
}

char32_t Screen::readCell(int row, int column) const { return cell(row, column).ch; }

const Cell& Screen::cell(int row, int column) const {
    return cells_[(clampRow(row) - 1) * kScreenColumns + (clampColumn(column) - 1)];
}

}  // namespace gleaner
