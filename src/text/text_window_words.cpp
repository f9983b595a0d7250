// Marking by words and across lines: the block grows and shrinks along the text's lines, and a
// line that the loading cut into records goes on from one record to the next with nothing
// between them.
#include <array>

#include "files/file_error.hpp"
#include "text/text_window.hpp"

namespace gleaner {

namespace {

bool blankShown(const BlockCell& cell) { return cell.shown == ' ' || cell.shown == 0; }

}  // namespace

bool TextWindow::continuesBelow(int row) const { return state.loaded.continues(recordOnRow(row) + 1); }

int TextWindow::lastTextColumn(int row) const {
    return continuesBelow(row) ? static_cast<int>(kWorkRecordLength) : kScreenColumns;
}

std::string_view TextWindow::joinBefore(int row) const {
    // The one place that decides how two rows of a block join: the pieces of one long line
    // with nothing, two lines with one blank.
    return state.loaded.continues(recordOnRow(row)) ? std::string_view{} : std::string_view{" "};
}

bool TextWindow::blankInText(std::int64_t record, int column) const {
    const std::int64_t row = kTextFirstRow + (record - state.topRecord);
    if (row >= kTextFirstRow && row <= kTextLastRow) return blankCell(static_cast<int>(row), column);
    const char32_t cell = atPlace(ErrorPlace::ReadWorkFile, [&] { return work.cellAt(record, column); });
    return cell == 0 || cell == U' ';
}

bool TextWindow::startsWordAt(int row, int column) const {
    if (blankCell(row, column)) return false;
    if (column > 1) return blankCell(row, column - 1);
    // Column 1 goes on with the record above when the loading cut the line there.
    return !joinBefore(row).empty() || blankInText(recordOnRow(row) - 1, static_cast<int>(kWorkRecordLength));
}

bool TextWindow::endsWordAt(int row, int column) const {
    if (blankCell(row, column)) return false;
    if (column < lastTextColumn(row)) return blankCell(row, column + 1);
    // The line goes on in the next record: the word ends when that record starts with a blank.
    return !continuesBelow(row) || blankInText(recordOnRow(row) + 1, 1);
}

bool TextWindow::markOnNextLine() {
    if (!lineDown()) return false;
    const std::string_view join = joinBefore(state.row);
    // A piece of the same line goes on at its first column; a new line at its first word.
    const int first = join.empty() ? 1 : firstWordColumn(state.row);
    if (first == 0) {
        // An empty line ends a paragraph: the block stays as it is (the window may have
        // scrolled), and so does the cursor on its last cell.
        state.row = state.mark.cells().back().row;
        return false;
    }
    state.mark.addCell(console.screen(), state.row, first, join);
    state.column = first;
    return true;
}

bool TextWindow::markNextCell() {
    const int last = lastTextColumn(state.row);
    bool restBlank = true;
    for (int column = state.column + 1; column <= last && restBlank; ++column)
        restBlank = blankCell(state.row, column);
    // The blanks at the end of a line are not part of a block that goes on on the next line.
    if (state.column >= last || (restBlank && !continuesBelow(state.row))) return markOnNextLine();
    state.mark.addCell(console.screen(), state.row, ++state.column);
    return true;
}

void TextWindow::markWordOn() {
    // The end of the word the last cell is in; when it already ends one, of the next word.
    if (endsWordAt(state.row, state.column) || blankCell(state.row, state.column)) {
        do {
            if (!markNextCell()) return;
        } while (blankCell(state.row, state.column));
    }
    while (!endsWordAt(state.row, state.column))
        if (!markNextCell()) return;
}

void TextWindow::markWordBack() {
    Marking& mark = state.mark;
    while (mark.cells().size() > 1) {
        const BlockCell taken = mark.cells().back();
        mark.takeBackCell(console.screen());
        // The new last cell ends a word when a blank followed it: the cell taken back, or the
        // blank that joined two lines.
        if (!blankShown(mark.cells().back()) && (blankShown(taken) || taken.joined)) break;
    }
    moveToBlockEnd();
}

void TextWindow::moveToBlockEnd() {
    // A last cell that scrolled above the window brings the earlier lines back.
    if (state.mark.cells().back().row < kTextFirstRow) {
        state.row = kTextFirstRow;
        while (state.mark.cells().back().row < kTextFirstRow && lineUp()) {
        }
    }
    state.row = state.mark.cells().back().row;
    state.column = state.mark.cells().back().column;
}

Step TextWindow::markWord() {
    if (blankCell(state.row, state.column)) return Step{StepId::TextKeyLoop};
    // To the word's start, on an earlier row (scrolled back in) when the loading cut the word.
    while (!startsWordAt(state.row, state.column)) {
        if (state.column > 1)
            --state.column;
        else if (lineUp())
            state.column = static_cast<int>(kWorkRecordLength);
        else
            break;
    }
    const int row = state.row, first = state.column;
    Screen& s = console.screen();
    state.mark.active = true;
    s.setColours(kReverse);
    state.mark.addCell(s, row, first);
    if (!endsWordAt(row, first)) markWordOn();
    return handleCursorKey(charKey('E'));
}

}  // namespace gleaner
