#include "text/text_window.hpp"

#include "files/file_error.hpp"
#include "text/help_screen.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {

namespace {

// Reads of the work file, placed so that a failure names the work file as its place.
std::string fetch(WorkFile& work, std::int64_t r) {
    return atPlace(ErrorPlace::ReadWorkFile, [&] { return work.fetchRecord(r); });
}

std::int64_t records(const WorkFile& work) {
    return atPlace(ErrorPlace::ReadWorkFile, [&] { return work.workFileRecords(); });
}

}  // namespace

Step TextWindow::fillTextWindow() {
    Screen& s = console.screen();
    int drawn = 0;
    for (; drawn < kPageLength; ++drawn) {
        if (state.nextRecord < 1) state.nextRecord = 1;
        if (state.nextRecord >= records(work)) break;
        s.printText(fetch(work, state.nextRecord), true);
        ++state.nextRecord;
    }
    // Rows without a record are blanked, whatever an earlier page left on them.
    for (int row = kTextFirstRow + drawn; row <= kTextLastRow; ++row) {
        s.moveCursor(row, 1);
        s.printText(std::string(kScreenColumns, ' '));
    }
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
        printKeyLine(console.screen(), kTextKeyLine);
        console.screen().moveCursor(state.row, state.column, true);
    }
    if (key == kDel) return Step{StepId::ClearForm};
    if (key.isLetter('F')) return Step{StepId::FileIndividual};
    if (key == kEsc) return Step{StepId::TextWindowExit};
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
        s.printText(state.mark.capture.substr(0, 1), true);
        state.mark.active = false;
    }
    if (!state.mark.active) {
        if (key == kPgUp && state.nextRecord != kPageLength + 1) {
            state.nextRecord -= 2 * kPageLength;
            if (state.nextRecord < 1) state.nextRecord = 1;
            s.clearWindow();
            return Step{StepId::FillTextWindow};
        }
        if (key == kPgDn && state.nextRecord < records(work)) {
            s.clearWindow();
            return Step{StepId::FillTextWindow};
        }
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

        if (state.row < kTextFirstRow && state.nextRecord != kPageLength + 1) {
            // Scroll back one line: the window starts one record earlier.
            state.row = kTextFirstRow;
            state.column = 1;
            state.nextRecord -= kPageLength + 1;
            s.clearWindow();
            return Step{StepId::FillTextWindow};
        }
        if (state.row < kTextFirstRow) state.row = kTextFirstRow;
        if (state.column < 1) state.column = 1;
        if (state.row > kTextLastRow) {
            state.row = kTextLastRow;
            if (!work.atEnd()) {
                const std::string record = fetch(work, state.nextRecord);
                ++state.nextRecord;
                s.moveCursor(kTextLastRow + 1, 1);
                s.printText(record, true);
            }
        }
    }
    if (state.column > 80) state.column = 80;
    s.moveCursor(state.row, state.column, true);
    if (state.mark.active) return Step{StepId::MarkBlock, key};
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

void TextWindow::showHelp() {
    Screen& s = console.screen();
    s.setScrollWindow(12, 25);
    s.clearWindow();
    console.beep();
    printKeyLine(s, kHelpHeading);
    for (std::string_view line : kHelpLines) s.printText(line, true);
    for (;;) {
        const Key key = console.waitKey();
        if (key == kEnter || key == kEsc) break;
    }
    printKeyLine(s, kTextKeyLine);
    s.setScrollWindow(kTextFirstRow, 25);
    s.clearWindow();
    state.nextRecord -= kPageLength;
    for (int i = 0; i < kPageLength; ++i) {
        if (state.nextRecord < 1) state.nextRecord = 1;
        s.printText(fetch(work, state.nextRecord), true);
        ++state.nextRecord;
    }
}

}  // namespace gleaner
