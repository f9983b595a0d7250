#include <algorithm>

#include "form/capture_form.hpp"
#include "form/field_set.hpp"
#include "normalise/date_normaliser.hpp"
#include "normalise/letter_case.hpp"
#include "normalise/state_names.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {

Step CaptureForm::editForm() {
    Screen& s = screen();
    s.setScrollWindow(1, 13);
    console.beep();
    printKeyLine(s, kFormKeyLine);
    s.setColours(kBright);
    form.currentField = SurName;

    for (;;) {
        int& field = form.currentField;
        if (field == kFieldCount + 1 || field < 1) field = SurName;
        const ScreenPosition at = form.entryOf(field);
        s.moveCursor(at.row, at.column, true);

        // Wait for a key that means something here.
        for (;;) {
            const Key key = console.waitKey();
            const bool noteField = isNoteField(field);
            if (key == kRight) {
                ++field;
            } else if (key == kLeft) {
                --field;
            } else if ((key.isLetter('F') || key.isLetter('M')) && field == SEX) {
                window.capture = key.isLetter('F') ? "F" : "M";
                return storeCapture();
            } else if (key == kIns) {
                if (noteField)
                    typeNoteText(field - NoteLine1 + 1);
                else
                    typeField(field);
                return storeCapture();
            } else if (key == kDel && noteField) {
                deleteNoteLine(field - NoteLine1 + 1);
                return storeCapture(false, true);
            } else if (key == kEnter) {
                return storeCapture();
            } else if (key == kDel) {
                window.capture.clear();
                return storeCapture();
            } else if (key.isLetter('T') && window.capture.empty() && isDateField(field)) {
                window.capture = "NNNN";
                return storeCapture(true);
            } else if (key == kDown) {
                field = fieldBelow(field);
            } else if (key == kUp) {
                field = fieldAbove(field);
            } else if (key.isLetter('N')) {
                field = nextNoteLine(form.person);
            } else if (key.isLetter('S')) {
                field = SurName;
            } else if (key.isLetter('H')) {
                showFormHelp();
            } else {
                continue;  // ignored: the cursor stays
            }
            break;
        }
    }
}

void CaptureForm::showFormHelp() {
    textWindow().showHelp();
    Screen& s = screen();
    s.setScrollWindow(1, 13);
    printKeyLine(s, kFormKeyLine);
    s.setColours(kBright);
}

void CaptureForm::typeField(int field) {
    Screen& s = screen();
    const ScreenPosition at = form.entryOf(field);
    s.moveCursor(at.row, at.column);
    s.printText(std::string(isDateField(field) ? kDateValueWidth : kValueWidth, ' '));
    s.moveCursor(at.row, at.column);
    window.capture = console.readLine(typingRoom(at.row, at.column));
    if (window.capture.size() > kFieldCapacity) window.capture.resize(kFieldCapacity);
    form.typedEntry = true;
    s.moveCursor(at.row, at.column);
}

void CaptureForm::storeIntoField(int field) {
    std::string& buffer = window.capture;
    std::string& value = form.person.value(field);
    if (isDateField(field)) {
        if (buffer.empty()) {
            value.clear();
        } else {
            NormalisedDate date = normaliseDate(buffer);
            *form.person.datePartsFor(field) = date.parts;
            buffer = date.text;
            value = buffer;
        }
    } else {
        if (isStateField(field) && !buffer.empty()) buffer = abbreviateState(buffer);
        value = buffer;
    }
    Screen& s = screen();
    const ScreenPosition at = form.entryOf(field);
    s.moveCursor(at.row, at.column);
    s.printText(std::string(kValueWidth, ' '));
    if (isDateField(field)) {
        s.moveCursor(at.row, at.column);
        s.printText(std::string(kDateValueWidth, ' '));
    }
    s.moveCursor(at.row, at.column);
    s.setColours(kBright);
    s.printText(field == SurName ? asciiUpperCase(buffer) : buffer);
}

Step CaptureForm::storeCapture(bool fromSeeNotes, bool afterNoteDelete) {
    const int field = form.currentField;
    if (!afterNoteDelete) {
        form.echo = window.capture;
        std::string& buffer = window.capture;
        if (!isDateField(field)) {
            const std::size_t capacity = isNoteField(field) ? kNotePieceCapacity : kFieldCapacity;
            if (buffer.size() > capacity) buffer.resize(capacity);
        }
        if (isNoteField(field))
            storeNoteLine(field - NoteLine1 + 1);
        else
            storeIntoField(field);
        window.capture.clear();
    }
    return returnToTextWindow(field, fromSeeNotes);
}

Step CaptureForm::returnToTextWindow(int field, bool fromSeeNotes) {
    Screen& s = screen();
    if (fromSeeNotes) form.echo.clear();
    console.beep();
    printKeyLine(s, kTextKeyLine);
    s.setScrollWindow(kTextFirstRow, 25);
    s.moveCursor(window.row, window.column, true);

    if (field == SEX && (form.echo == "F" || form.echo == "M")) form.echo.clear();
    if (form.typedEntry) {
        form.echo.clear();
        form.typedEntry = false;
    }
    // Repaint the marked block, which ends at the text cursor, in normal colours.
    const int length = static_cast<int>(form.echo.size());
    window.column = std::clamp(window.column - length + 1, 1, kScreenColumns);
    s.moveCursor(window.row, window.column, true);
    const std::size_t room = static_cast<std::size_t>(kScreenColumns - window.column + 1);
    s.printText(std::string_view(form.echo).substr(0, room));
    form.echo.clear();
    window.column = s.cursorColumn();
    s.moveCursor(window.row, window.column, true);
    return Step{StepId::TextKeyLoop};
}

void CaptureForm::askSex() {
    Screen& s = screen();
    s.setScrollWindow(1, 13);
    console.beep();
    printKeyLine(s, kSexPromptLine);
    for (;;) {
        const Key key = console.waitKey();
        if (key.isLetter('F') || key.isLetter('M')) {
            form.person.value(SEX) = key.isLetter('F') ? "F" : "M";
            return;
        }
        if (key.isLetter('C')) return;
    }
}

}  // namespace gleaner
