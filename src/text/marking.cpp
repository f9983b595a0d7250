#include "text/marking.hpp"

#include "charset/utf8.hpp"
#include "console/screen.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

namespace {

// Shows a cell in the colours; a cell scrolled out of the window is left alone. The right half
// of a wide character is shown by showing the character.
void paint(Screen& screen, const BlockCell& cell, Colours colours) {
    if (cell.row < kTextFirstRow || cell.row > kTextLastRow) return;
    const Colours before = screen.colours();
    screen.setColours(colours);
    screen.moveCursor(cell.row, cell.rightHalf ? cell.column - 1 : cell.column);
    std::string shown;
    appendUtf8(shown, cell.shown);
    screen.printText(shown);
    screen.setColours(before);
}

}  // namespace

void Marking::addCell(Screen& screen, int row, int column, std::string_view join, bool dropHyphen) {
    const Cell& shown = screen.cell(row, column);
    BlockCell cell{row,           column,        shown.ch,        join.size(),
                   !join.empty(), shown.ch == 0, shown.rightHalf, false};
    // The hyphen (one byte) that ended the block leaves the buffer.
    if (dropHyphen && !cells_.empty() && cells_.back().added > 0 && !capture.empty()) {
        capture.pop_back();
        --cells_.back().added;
        cell.dropsHyphen = true;
    }
    capture += join;
    // A wide character goes into the buffer with its left half, or with its right half when
    // the block begins there.
    if (!cell.rightHalf || cells_.empty()) {
        const std::size_t before = capture.size();
        appendUtf8(capture, cell.beyondText ? U' ' : cell.shown);
        cell.added += capture.size() - before;
    }
    cells_.push_back(cell);
    paint(screen, cell, kReverse);
}

bool Marking::takeBackCell(Screen& screen) {
    if (cells_.empty()) return false;
    const BlockCell cell = cells_.back();
    cells_.pop_back();
    capture.resize(capture.size() > cell.added ? capture.size() - cell.added : 0);
    if (cell.dropsHyphen && !cells_.empty()) {
        capture.push_back('-');
        ++cells_.back().added;
    }
    paint(screen, cell, kNormal);
    return true;
}

void Marking::shiftRows(int rows) {
    for (BlockCell& cell : cells_) cell.row += rows;
}

void Marking::highlightShown(Screen& screen) const {
    for (const BlockCell& cell : cells_) paint(screen, cell, kReverse);
}

void Marking::dropBeyondTextTail() {
    for (auto cell = cells_.rbegin(); cell != cells_.rend() && cell->beyondText; ++cell) {
        if (capture.empty() || capture.back() != ' ') break;
        capture.pop_back();
    }
}

void Marking::repaintBlock(Screen& screen) {
    for (const BlockCell& cell : cells_) paint(screen, cell, kNormal);
    cells_.clear();
    kind = BlockKind::Plain;
}

void Marking::clear() {
    capture.clear();
    cells_.clear();
    kind = BlockKind::Plain;
}

}  // namespace gleaner
