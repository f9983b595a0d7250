#include <optional>

#include "form/block_marks.hpp"
#include "form/capture_form.hpp"
#include "form/form_navigation.hpp"
#include "text/screen_texts.hpp"

#include "charset/utf8.hpp"

namespace gleaner {

namespace {

bool isMarkKey(Key key) {
    return key.isLetter('K') || key.isLetter('D') || key.isLetter('M') || key.isLetter('P');
}

}  // namespace

bool CaptureForm::startMark(Key key) {
    TextWindow text = textWindow();
    if (key.isLetter('K')) return text.markWordHere();
    const TextPlace at{text.recordOnRow(window.row), window.column};
    const TextWindow::Stretch stretch = text.blankCell(window.row, window.column)
                                            ? TextWindow::Stretch{}
                                            : text.stretchFrom(text.wordStartOf(at), 2);
    std::optional<MarkReach> reach;
    BlockKind kind = BlockKind::Date;
    std::string_view what = "date";
    if (key.isLetter('D')) {
        reach = dateMarkReach(stretch.text);
    } else if (key.isLetter('M')) {
        reach = nameMarkReach(stretch.text);
        kind = BlockKind::Name;
        what = "name";
    } else {
        reach = placeMarkReach(stretch.text);
        kind = BlockKind::Place;
        what = "place";
    }
    if (!reach) {
        text.showMessage("  No " + std::string(what) + " begins at the cursor");
        return false;
    }
    text.markFromTo(stretch.places[reach->first], stretch.places[reach->last]);
    window.mark.kind = kind;
    return true;
}

Step CaptureForm::storeMarkedBlock(Field field) {
    window.mark.dropBeyondTextTail();
    window.mark.active = false;
    Screen& s = screen();
    s.setScrollWindow(kFormFirstRow, kFormLastRow);
    s.setColours(kBright);
    form.currentField = field;
    return storeCapture();
}

Step CaptureForm::markBlock(Key lastKey) {
    Screen& s = screen();
    Marking& mark = window.mark;
    TextWindow text = textWindow();
    if (isMarkKey(lastKey)) {
        if (!startMark(lastKey)) return Step{StepId::TextKeyLoop};
    } else if (lastKey != kLeft) {
        // Left has already taken its cell back; the cursor is on the block's new last cell.
        mark.addCell(s, window.row, window.column);
    }

    // A digit pressed while marking: the part the next field key stores into (0: none).
    int part = 0;
    for (;;) {
        s.moveCursor(window.row, window.column, false);
        const Key key = console.waitKey();
        if (part != 0) {
            printKeyLine(s, kTextKeyLine);
            s.setColours(kReverse);
        }
        const int partBefore = part;
        part = 0;
        if (key == kEsc) {
            text.letBlockGo();
            s.moveCursor(window.row, window.column, true);
            return Step{StepId::TextKeyLoop};
        }
        if (key == kLeft) {
            if (mark.cells().size() > 1) {
                mark.takeBackCell(s);
                text.moveToBlockEnd();
                continue;
            }
            if (!mark.takeBackCell(s) && !mark.capture.empty())
                mark.capture.resize(lastCharacterStart(mark.capture));
            if (mark.capture.empty()) {
                mark.active = false;  // the block is cancelled
                s.setColours(kNormal);
            }
            return text.handleCursorKey(key);
        }
        if (!mark.hasBlock()) {
            // Only a buffer kept from an abandoned block: Right and E as before.
            if ((key == kRight && window.column < kScreenColumns) || key.isLetter('E'))
                return text.handleCursorKey(key);
            continue;
        }
        if (key.ch >= '1' && key.ch <= '5') {
            part = static_cast<int>(key.ch - '0');
            printMessageLine(s, "  Part " + std::string(1, static_cast<char>(key.ch)) +
                                    ": <G>iven name, <B>irth place, <D>eath place or <N>ote line");
            s.setColours(kReverse);
            continue;
        }
        if (key.isLetter('N'))
            return storeMarkedBlock(partBefore != 0
                                        ? noteLineField(partBefore)
                                        : nextNoteLine(form.person, mark.capture.size()));
        if (const std::optional<Field> field =
                markedBlockField(key, partBefore, mark.kind == BlockKind::Place)) {
            // A part picked by a digit takes the block as it stands.
            if (partBefore != 0) mark.kind = BlockKind::Plain;
            return storeMarkedBlock(*field);
        }
        if (key == kCtrlRight) {
            text.markWordOn();
        } else if (key == kCtrlLeft) {
            text.markWordBack();
        } else if (key == kEnd) {
            text.markToRowEnd();
        } else if (key == kHome) {
            text.markBackToFirstCell();
        } else if (key == kRight && window.column >= text.lastTextColumn(window.row)) {
            text.markOnNextLine();
        } else if (key == kRight || key.isLetter('E')) {
            // Right short of the row's last text column and E; every other key is ignored, so
            // the buffer always holds exactly the highlighted characters.
            return text.handleCursorKey(key);
        }
    }
}

}  // namespace gleaner
