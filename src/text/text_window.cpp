#include "text/text_window.hpp"

#include <algorithm>
#include <string_view>

#include "charset/pc_characters.hpp"
#include "charset/utf8.hpp"
#include "files/file_error.hpp"
#include "text/help_screen.hpp"
#include "text/screen_texts.hpp"
#include "text/text_search.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

namespace {

// Reads of the work file, placed so that a failure names the work file as its place.
std::vector<std::string> fetch(WorkFile& work, std::int64_t first, std::size_t count = 1) {
    return atPlace(ErrorPlace::ReadWorkFile, [&] { return work.fetchRecords(first, count); });
}

// Shows a record on the cursor's row and moves to the next row (a wide character in the
// record's last cell reaches into column 79).
void printRecord(Screen& s, std::string_view record) { s.printText(record, true); }

// The records of a page, fetched in one read, one to a row.
void printPage(Screen& s, WorkFile& work, std::int64_t first, std::size_t count) {
    for (const std::string& record : fetch(work, first, count)) printRecord(s, record);
}

std::int64_t records(const WorkFile& work) {
    return atPlace(ErrorPlace::ReadWorkFile, [&] { return work.workFileRecords(); });
}

}  // namespace

void TextWindow::drawPage() {
    Screen& s = console.screen();
    // The text is drawn in normal colours, also while a block is marked.
    const Colours colours = s.colours();
    s.setColours(kNormal);
    if (state.nextRecord < 1) state.nextRecord = 1;
    state.topRecord = state.nextRecord;
    // The page stops before the last record.
    const int drawn = static_cast<int>(
        std::clamp<std::int64_t>(records(work) - state.nextRecord, 0, kPageLength));
    printPage(s, work, state.nextRecord, static_cast<std::size_t>(drawn));
    state.nextRecord += drawn;
    // Rows without a record are blanked, whatever an earlier page left on them.
    for (int row = kTextFirstRow + drawn; row <= kTextLastRow; ++row) {
        s.moveCursor(row, 1);
        s.printText(std::string(kScreenColumns, ' '));
    }
    s.setColours(colours);
}

Step TextWindow::fillTextWindow() {
    Screen& s = console.screen();
    drawPage();
    state.row = kTextFirstRow;
    state.column = 1;
    s.moveCursor(state.row, state.column, true);
    state.mark.clear();
    return Step{StepId::TextKeyLoop};
}

Step TextWindow::textKeyLoop() {
    state.mark.active = false;
    const Key key = console.waitKey();
    if (state.keyLineMessage) {
        state.keyLineMessage = false;
        printKeyLine(console.screen(), state.keyLine);
        console.screen().moveCursor(state.row, state.column, true);
    }
    if (key == kDel) return Step{StepId::ClearForm};
    if (key.isLetter('F')) return Step{StepId::FileIndividual};
    if (key.isLetter('T')) return Step{StepId::TakeBack};
    if (key == kEsc) return Step{StepId::LeaveProgram};
    if (key.isLetter('W')) return markWord();
    if (isRelationKey(key)) return Step{StepId::Relate, key};
    if (key.isLetter('L')) return Step{StepId::ListPersons};
    if (key.is('/')) return askForSearch();
    if (key.isLetter('N')) return searchAgain();
    // The marks: a word, a date, a name, a place; the block stays marked.
    if (key.isLetter('K') || key.isLetter('D') || key.isLetter('M') || key.isLetter('P'))
        return Step{StepId::MarkBlock, key};
    if (key.isLetter('B')) {
        state.mark.active = true;
        console.screen().setColours(kReverse);
        return Step{StepId::MarkBlock, key};
    }
    return handleCursorKey(key);
}

Step TextWindow::handleCursorKey(Key key) {
    Screen& s = console.screen();
    if (key.isLetter('E')) {
        // Cells past the end of the text add no trailing blanks to what is stored.
        if (state.mark.active) state.mark.dropBeyondTextTail();
        state.mark.active = false;
        s.setColours(kBright);
        return Step{StepId::EditForm};
    }
    if (key == kRight) ++state.column;
    if (key == kLeft) --state.column;
    if (state.column == 0 && state.mark.active) {
        // Left past column 1 abandons the block.
        s.setColours(kNormal);
        state.column = 1;
        s.moveCursor(state.row, 1);
        const std::string& capture = state.mark.capture;
        s.printText(capture.substr(0, capture.empty() ? 0 : decodeUtf8At(capture, 0).length), true);
        state.mark.active = false;
    }
    if (!state.mark.active) {
        // The page before is counted from the window's first record: the last page of a
        // text may show fewer than twelve.
        if (key == kPgUp && state.topRecord > 1) {
            state.nextRecord = state.topRecord - kPageLength;
            if (state.nextRecord < 1) state.nextRecord = 1;
            s.clearWindow();
            return Step{StepId::FillTextWindow};
        }
        if (key == kPgDn && state.nextRecord < records(work)) {
            s.clearWindow();
            return Step{StepId::FillTextWindow};
        }
        if (key == kCtrlRight) nextWordStart();
        if (key == kCtrlLeft) previousWordStart();
        if (key == kDown) ++state.row;
        if (key == kUp) --state.row;
        if (key == kHome) homeScan();
        if (key == kEnd) endScan();
        if (key.is('8')) state.row = kTextFirstRow;
        if (key.is('2')) state.row = kTextLastRow;
        if (key == kTab) state.column = state.column < 70 ? (state.column / 10) * 10 + 10 : 79;
        if (key == kShiftTab) {
            if (state.column > 19)
                state.column = (state.column / 10) * 10 - 10;
            else
                state.column = state.column > 10 ? 10 : 1;
        }
        if (key.is('H')) showHelp();

        if (state.row < kTextFirstRow && state.topRecord > 1) {
            // Scroll back one line: the window starts one record earlier.
            state.row = kTextFirstRow;
            state.column = 1;
            state.nextRecord = state.topRecord - 1;
            s.clearWindow();
            return Step{StepId::FillTextWindow};
        }
        if (state.row < kTextFirstRow) state.row = kTextFirstRow;
        if (state.column < 1) state.column = 1;
        if (state.row > kTextLastRow) {
            state.row = kTextLastRow;
            if (!work.atEnd()) scrollLineIn();
        }
    }
    if (state.column > 80) state.column = 80;
    s.moveCursor(state.row, state.column, true);
    if (state.mark.active) return Step{StepId::MarkBlock, key};
    return Step{StepId::TextKeyLoop};
}

void TextWindow::scrollLineIn() {
    Screen& s = console.screen();
    const std::string record = fetch(work, state.nextRecord).front();
    ++state.nextRecord;
    ++state.topRecord;
    const Colours colours = s.colours();
    s.setColours(kNormal);
    s.moveCursor(kTextLastRow + 1, 1);
    printRecord(s, record);
    s.setColours(colours);
    state.mark.shiftRows(-1);
}

bool TextWindow::lineDown() {
    if (state.row < kTextLastRow) {
        ++state.row;
        return true;
    }
    if (work.atEnd()) return false;
    scrollLineIn();
    return true;
}

bool TextWindow::lineUp() {
    if (state.row > kTextFirstRow) {
        --state.row;
        return true;
    }
    if (state.topRecord <= 1) return false;
    Screen& s = console.screen();
    state.nextRecord = state.topRecord - 1;
    s.clearWindow();
    drawPage();
    state.mark.shiftRows(1);
    state.mark.highlightShown(s);
    return true;
}

bool TextWindow::blankCell(int row, int column) const {
    const char32_t ch = console.screen().readCell(row, column);
    return ch == ' ' || ch == 0;
}

int TextWindow::firstWordColumn(int row) const {
    for (int column = 1; column <= kScreenColumns; ++column)
        if (!blankCell(row, column)) return column;
    return 0;
}

void TextWindow::nextWordStart() {
    const int startRow = state.row, startColumn = state.column;
    for (int from = state.column + 1;; from = 1) {
        for (int column = from; column <= kScreenColumns; ++column) {
            if (startsWordAt(state.row, column)) {
                state.column = column;
                return;
            }
        }
        if (!lineDown()) break;
    }
    // No later word: the cursor stays where it was, or on the last row if the window scrolled.
    if (state.row == startRow) state.column = startColumn;
}

void TextWindow::previousWordStart() {
    for (int from = state.column - 1;; from = kScreenColumns) {
        for (int column = from; column >= 1; --column) {
            if (startsWordAt(state.row, column)) {
                state.column = column;
                return;
            }
        }
        if (!lineUp()) return;
    }
}

Step TextWindow::askForSearch() {
    Screen& s = console.screen();
    constexpr std::string_view kPrompt = "  Search for: ";
    printMessageLine(s, kPrompt);
    s.setColours(kReverse);
    s.moveCursor(kKeyLineRow, static_cast<int>(kPrompt.size()) + 1, true);
    const std::optional<std::string> text = console.readLineOrEscape(kWorkRecordLength);
    printKeyLine(s, state.keyLine);
    s.moveCursor(state.row, state.column, true);
    if (!text || text->empty()) return Step{StepId::TextKeyLoop};
    state.searchText = *text;
    return searchAgain();
}

Step TextWindow::searchAgain() {
    if (state.searchText.empty()) return Step{StepId::TextKeyLoop};
    const std::int64_t endMarker = records(work);
    const std::string& text = state.searchText;
    // From the cell after the cursor to the last text line, then from the first text line on.
    const TextPlace from{recordOnRow(state.row), state.column + 1};
    std::optional<TextPlace> place;
    bool wrapped = false;
    atPlace(ErrorPlace::ReadWorkFile, [&] {
        if (from.record < endMarker)
            place = findInWorkFile(work, state.loaded, text, from, endMarker);
        if (!place) {
            wrapped = true;
            place = findInWorkFile(work, state.loaded, text, TextPlace{2, 1},
                                   std::min(from.record + 1, endMarker));
        }
    });
    if (!place) {
        showMessage("  Not found: " + text);
        return Step{StepId::TextKeyLoop};
    }
    Screen& s = console.screen();
    if (place->record < state.topRecord || place->record >= state.nextRecord ||
        place->record >= state.topRecord + kPageLength) {
        // Page so that the line is on the first row.
        state.nextRecord = place->record;
        s.clearWindow();
        drawPage();
    }
    state.row = kTextFirstRow + static_cast<int>(place->record - state.topRecord);
    state.column = place->column;
    if (wrapped)
        showMessage("  Found after going on from the top: " + text);
    else
        s.moveCursor(state.row, state.column, true);
    return Step{StepId::TextKeyLoop};
}

void TextWindow::showMessage(std::string_view text) {
    Screen& s = console.screen();
    printMessageLine(s, text);
    state.keyLineMessage = true;
    s.moveCursor(state.row, state.column, true);
}

void TextWindow::homeScan() {
    const Screen& s = console.screen();
    for (int column = 1; column <= kScreenColumns; ++column) {
        if (s.readCell(state.row, column) != ' ') {
            state.column = column;
            return;
        }
    }
}

void TextWindow::endScan() {
    const Screen& s = console.screen();
    for (int column = 79; column >= 1; --column) {
        if (s.readCell(state.row, column) != ' ') {
            state.column = column;
            return;
        }
    }
}

Step TextWindow::resumeTextKeys() {
    Screen& s = console.screen();
    state.keyLineMessage = false;
    printKeyLine(s, state.keyLine);
    s.setScrollWindow(kTextFirstRow, kTextWindowBottom);
    s.moveCursor(state.row, state.column, true);
    return Step{StepId::TextKeyLoop};
}

void TextWindow::showHelp() {
    Screen& s = console.screen();
    s.setScrollWindow(kKeyLineRow, kTextWindowBottom);
    s.clearWindow();
    console.beep();
    printKeyLine(s, kHelpHeading);
    // The first page; PgDn shows the next one, PgUp the one before.
    s.setScrollWindow(kTextFirstRow, kTextWindowBottom);
    for (std::size_t page = 0, shown = kHelpPages.size(); true;) {
        if (page != shown) {
            s.clearWindow();
            for (std::string_view line : *kHelpPages.at(page)) s.printText(line, true);
            // The last page's last row says which settings are in use.
            s.printText(page + 1 < kHelpPages.size() ? kHelpMoreLine
                                                     : std::string_view(state.helpSettings));
            shown = page;
        }
        const Key key = console.waitKey();
        if (key == kEnter || key == kEsc) break;
        if (key == kPgDn && page + 1 < kHelpPages.size()) ++page;
        if (key == kPgUp && page > 0) --page;
    }
    printKeyLine(s, state.keyLine);
    s.setScrollWindow(kTextFirstRow, kTextWindowBottom);
    s.clearWindow();
    state.nextRecord -= kPageLength;
    if (state.nextRecord < 1) state.nextRecord = 1;
    state.topRecord = state.nextRecord;
    printPage(s, work, state.nextRecord, kPageLength);
    state.nextRecord += kPageLength;
}

}  // namespace gleaner
