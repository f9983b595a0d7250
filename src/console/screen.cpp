#include "console/screen.hpp"

#include <algorithm>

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

void Screen::putChar(std::uint8_t ch) {
    if (column_ > kScreenColumns) newLine();
    at(row_, column_) = Cell{ch, colours_};
    ++column_;
}

void Screen::printText(std::string_view text, bool lineEnd) {
    for (char ch : text) putChar(static_cast<std::uint8_t>(ch));
    if (lineEnd) newLine();
    ++version_;
}

void Screen::tabTo(int column) {
    column_ = clampColumn(column);
    ++version_;
}

std::uint8_t Screen::readCell(int row, int column) const { return cell(row, column).ch; }

const Cell& Screen::cell(int row, int column) const {
    return cells_[(clampRow(row) - 1) * kScreenColumns + (clampColumn(column) - 1)];
}

}  // namespace gleaner
