// Marking by words and across lines: the block grows and shrinks along the text's lines, and a
// line that the loading cut into records goes on from one record to the next with nothing
// between them. A word's end, for the word keys, leaves out the punctuation after it.
#include <algorithm>
#include <array>

#include "files/file_error.hpp"
#include "text/text_window.hpp"
#include "text/word_characters.hpp"

namespace gleaner {

namespace {

bool blankShown(const BlockCell& cell) { return cell.shown == ' ' || cell.shown == 0; }

bool before(TextPlace a, TextPlace b) {
    return a.record < b.record || (a.record == b.record && a.column < b.column);
}

// The last column of a record's text that is not blank; 0 when there is none.
int lastNonBlank(std::u32string_view record) {
    const std::size_t last = record.find_last_not_of(U' ');
    return last == std::u32string_view::npos ? 0 : static_cast<int>(last) + 1;
}

// The join of a stretch or a block that ends with `text` onto a line starting with `next`.
LineJoin joinAfter(std::u32string_view text, char32_t next) {
    const char32_t last = text.empty() ? U' ' : text.back();
    const char32_t beforeLast = text.size() < 2 ? U' ' : text[text.size() - 2];
    return lineJoin(beforeLast, last, next);
}

}  // namespace

bool TextWindow::continuesBelow(int row) const {
    return state.loaded.continues(recordOnRow(row) + 1);
}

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
    if (row >= kTextFirstRow && row <= kTextLastRow)
        return blankCell(static_cast<int>(row), column);
    const char32_t cell =
        atPlace(ErrorPlace::ReadWorkFile, [&] { return work.cellAt(record, column); });
    return cell == 0 || cell == U' ';
}

std::u32string TextWindow::textRecord(std::int64_t record) const {
    const std::int64_t endMarker =
        atPlace(ErrorPlace::ReadWorkFile, [&] { return work.workFileRecords(); });
    if (record < 2 || record >= endMarker) return {};
    std::u32string text(kWorkRecordLength, U' ');
    const std::size_t got =
        atPlace(ErrorPlace::ReadWorkFile, [&] { return work.readCells(record, text.data(), 1); });
    if (got == 0) return {};
    return text;
}

TextWindow::Stretch TextWindow::stretchFrom(TextPlace from, int lines) const {
    Stretch stretch;
    std::int64_t record = from.record;
    int column = from.column;
    for (int line = 1;;) {
        const std::u32string text = textRecord(record);
        if (text.empty()) break;
        const bool goesOn = state.loaded.continues(record + 1);
        const int last = goesOn ? static_cast<int>(kWorkRecordLength) : lastNonBlank(text);
        for (; column <= last; ++column) {
            stretch.text.push_back(text[static_cast<std::size_t>(column - 1)]);
            stretch.places.push_back({record, column});
        }
        ++record;
        column = 1;
        if (goesOn) continue;
        const std::u32string next = textRecord(record);
        const int first = next.empty() ? 0 : static_cast<int>(next.find_first_not_of(U' ')) + 1;
        if (++line > lines || first == 0) break;
        const LineJoin join = joinAfter(stretch.text, next[static_cast<std::size_t>(first - 1)]);
        if (join == LineJoin::Blank) {
            stretch.text.push_back(' ');
            stretch.places.push_back({0, 0});
        } else if (join == LineJoin::DropHyphen) {
            stretch.text.pop_back();
            stretch.places.pop_back();
        }
        column = first;
    }
    return stretch;
}

TextPlace TextWindow::wordStartOf(TextPlace at) const {
    for (;;) {
        if (at.column > 1 && !blankInText(at.record, at.column - 1)) {
            --at.column;
        } else if (at.column == 1 && state.loaded.continues(at.record) &&
                   !blankInText(at.record - 1, static_cast<int>(kWorkRecordLength))) {
            at = {at.record - 1, static_cast<int>(kWorkRecordLength)};
        } else if (const std::optional<TextPlace> before = hyphenBefore(at)) {
            at = *before;
        } else {
            return at;
        }
    }
}

std::optional<TextPlace> TextWindow::hyphenBefore(TextPlace at) const {
    // The first word of a line goes on from a line that ends in a hyphen joined to it.
    if (state.loaded.continues(at.record)) return std::nullopt;
    const std::u32string line = textRecord(at.record);
    if (line.empty() || line.find_first_not_of(U' ') != static_cast<std::size_t>(at.column - 1))
        return std::nullopt;
    const std::u32string above = textRecord(at.record - 1);
    const int last = lastNonBlank(above);
    if (last == 0 || joinAfter(std::u32string_view(above).substr(0, static_cast<std::size_t>(last)),
                               line[static_cast<std::size_t>(at.column - 1)]) == LineJoin::Blank)
        return std::nullopt;
    return TextPlace{at.record - 1, last};
}

bool TextWindow::startsWordAt(int row, int column) const {
    if (blankCell(row, column)) return false;
    if (column > 1) return blankCell(row, column - 1);
    // Column 1 goes on with the record above when the loading cut the line there.
    return !joinBefore(row).empty() ||
           blankInText(recordOnRow(row) - 1, static_cast<int>(kWorkRecordLength));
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
    Screen& s = console.screen();
    LineJoin lineEnd = LineJoin::Nothing;
    if (!join.empty()) {
        // The line's last character, and the one before it, as the block's end shows them.
        const BlockCell& last = state.mark.cells().back();
        const char32_t shown[2] = {last.column > 1 ? s.readCell(last.row, last.column - 1) : U' ',
                                   last.shown};
        lineEnd = joinAfter(std::u32string_view(shown, 2), s.readCell(state.row, first));
    }
    state.mark.addCell(s, state.row, first, lineEnd == LineJoin::Blank ? join : std::string_view{},
                       lineEnd == LineJoin::DropHyphen);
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

void TextWindow::markThrough(TextPlace last) {
    while (before(placeOf(state.mark.cells().back()), last))
        if (!markNextCell()) return;
}

void TextWindow::markFromTo(TextPlace first, TextPlace last) {
    // A first cell above the window (the start of a cut word) brings the earlier lines back.
    while (first.record < state.topRecord) {
        state.row = kTextFirstRow;
        if (!lineUp()) break;
    }
    state.row = kTextFirstRow + static_cast<int>(first.record - state.topRecord);
    state.column = first.column;
    Screen& s = console.screen();
    state.mark.active = true;
    s.setColours(kReverse);
    state.mark.addCell(s, state.row, state.column);
    markThrough(last);
}

bool TextWindow::markWordHere() {
    if (blankCell(state.row, state.column)) return false;
    const Stretch stretch = stretchFrom(wordStartOf({recordOnRow(state.row), state.column}), 2);
    // The markers and the rows past the end hold no text to mark.
    if (stretch.text.empty()) return false;
    const std::u32string_view text = stretch.text;
    const MarkedPart part = markedPartOf(text.substr(0, text.find(U' ')));
    markFromTo(stretch.places[part.offset], stretch.places[part.offset + part.length - 1]);
    return true;
}

void TextWindow::markWordOn() {
    // The end of the word the last cell is in; when it already ends one, of the next word.
    const BlockCell& lastCell = state.mark.cells().back();
    const TextPlace at = placeOf(lastCell);
    const Stretch stretch = stretchFrom(blankShown(lastCell) ? at : wordStartOf(at), 2);
    std::size_t cell = 0;  // where the last cell is in the stretch
    while (cell < stretch.places.size() && stretch.places[cell] != at) ++cell;
    const bool inStretch = cell < stretch.places.size();
    for (const TextWord& word : wordsOf(stretch.text)) {
        const std::size_t end = blockEndIn(stretch, word);
        if (!inStretch || end > cell) {
            markThrough(stretch.places[end]);
            return;
        }
    }
}

std::size_t TextWindow::blockEndIn(const Stretch& stretch, const TextWord& word) const {
    // A block that holds the word's opening bracket or quote takes the closing one too.
    const bool opened = word.keptStart > word.start &&
                        !before(stretch.places[word.start], placeOf(state.mark.cells().front()));
    return (opened ? word.closedEnd : word.keptEnd) - 1;
}

void TextWindow::takeBackWordPunctuation() {
    Marking& mark = state.mark;
    const BlockCell& lastCell = mark.cells().back();
    if (blankShown(lastCell)) return;
    const TextPlace at = placeOf(lastCell);
    const Stretch stretch = stretchFrom(wordStartOf(at), 1);
    if (stretch.text.empty()) return;  // a marker: no word
    const TextPlace wordEnd = stretch.places[blockEndIn(stretch, wordsOf(stretch.text).front())];
    while (mark.cells().size() > 1 && before(wordEnd, placeOf(mark.cells().back())))
        mark.takeBackCell(console.screen());
}

void TextWindow::markWordBack() {
    Marking& mark = state.mark;
    while (mark.cells().size() > 1) {
        const BlockCell taken = mark.cells().back();
        mark.takeBackCell(console.screen());
        // The new last cell ends a word when a blank followed it: the cell taken back, or the
        // blank that joined two lines.
        if (!blankShown(mark.cells().back()) && (blankShown(taken) || taken.added > 1)) break;
    }
    takeBackWordPunctuation();
    moveToBlockEnd();
}

void TextWindow::markToRowEnd() {
    const int last = lastTextColumn(state.row) == kScreenColumns ? 79 : lastTextColumn(state.row);
    int end = 0;
    for (int column = last; column >= 1 && end == 0; --column)
        if (!blankCell(state.row, column)) end = column;
    while (state.column < end)
        if (!markNextCell()) break;
}

void TextWindow::markBackToFirstCell() {
    while (state.mark.cells().size() > 1) state.mark.takeBackCell(console.screen());
    moveToBlockEnd();
}

void TextWindow::letBlockGo() {
    Marking& mark = state.mark;
    Screen& s = console.screen();
    if (mark.hasBlock()) moveToCell(true);
    mark.repaintBlock(s);
    mark.clear();
    mark.active = false;
    s.setColours(kNormal);
}

void TextWindow::moveToCell(bool firstCell) {
    const auto cell = [&]() -> const BlockCell& {
        return firstCell ? state.mark.cells().front() : state.mark.cells().back();
    };
    // A cell that scrolled above the window brings the earlier lines back.
    if (cell().row < kTextFirstRow) {
        state.row = kTextFirstRow;
        while (cell().row < kTextFirstRow && lineUp()) {}
    }
    state.row = cell().row;
    state.column = cell().column;
}

void TextWindow::moveToBlockEnd() { moveToCell(false); }

Step TextWindow::markWord() {
    if (!markWordHere()) return Step{StepId::TextKeyLoop};
    return handleCursorKey(charKey('E'));
}

}  // namespace gleaner
