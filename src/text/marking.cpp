#include "text/marking.hpp"

#include "console/screen.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

namespace {

// Shows a cell in the colours; a cell scrolled out of the window is left alone.
void paint(Screen& screen, const BlockCell& cell, Colours colours) {
    if (cell.row < kTextFirstRow || cell.row > kTextLastRow) return;
    const Colours before = screen.colours();
    screen.setColours(colours);
    screen.moveCursor(cell.row, cell.column);
    screen.printText(std::string(1, static_cast<char>(cell.shown)));
    screen.setColours(before);
}

}  // namespace

void Marking::addCell(Screen& screen, int row, int column, std::string_view join, bool dropHyphen) {
    BlockCell cell{row, column, screen.readCell(row, column), join.size() + 1, false, false};
    cell.beyondText = cell.shown == 0;
    if (dropHyphen && !cells_.empty() && cells_.back().added > 0 && !capture.empty()) {
        capture.pop_back();
        --cells_.back().added;
        cell.dropsHyphen = true;
    }
    capture += join;
    capture.push_back(cell.beyondText ? ' ' : static_cast<char>(cell.shown));
    cells_.push_back(cell);
    paint(screen, cell, kReverse);
}

bool Marking::takeBackCell(Screen& screen) {
    if (cells_.empty()) return false;
    const BlockCell cell = cells_.back();
    cells_.pop_back();
    capture.resize(capture.size() > cell.added ? capture.size() - cell.added : 0);
    if (cell.dropsHyphen && !cells_.empty()) {
        capture.push_back(static_cast<char>(cells_.back().shown));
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
}

void Marking::clear() {
    capture.clear();
    cells_.clear();
}

}  // namespace gleaner
