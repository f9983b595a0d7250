#include "form/capture_form.hpp"
#include "form/field_set.hpp"
#include "form/relation_line.hpp"
#include "text/screen_texts.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

Step CaptureForm::drawForm() {
    Screen& s = console.screen();
    // Labels are drawn in normal colours, whatever the screen before left set.
    s.setColours(kNormal);
    s.clearWindow();
    // Open for the whole run once the text is loaded: a work file deleted or replaced behind
    // the program changes nothing.
    if (!work.isOpen()) work.openWorkFile(workPath, window.loaded.layout);
    for (int n = SurName; n <= DBUR; ++n) {
        const auto field = static_cast<Field>(n);
        const FieldLabel& label = kFieldLabels[static_cast<std::size_t>(field - 1)];
        s.moveCursor(label.row, label.column);
        s.printText(label.label);
        form.entryOf(field) = ScreenPosition{s.cursorRow(), s.cursorColumn()};
    }
    for (int k = 1; k <= kNoteLines; ++k) form.entryOf(noteLineField(k)) = ScreenPosition{6 + k, 1};
    // The person it holds: empty after a clearing, a person taken back onto the form.
    for (int n = SurName; n <= DBUR; ++n) {
        if (!form.person.value(static_cast<Field>(n)).empty()) showValue(static_cast<Field>(n));
    }
    for (int k = 1; k <= kNoteLines; ++k) {
        if (!form.person.note(k).display.empty()) showNoteLine(k);
    }
    s.setColours(kNormal);
    // Row 12 shows the relation declared for the person, or the key line.
    window.keyLine = relationKeyLine(form.relation, form.person.value(SEX));
    printKeyLine(s, window.keyLine);
    s.setScrollWindow(kTextFirstRow, kTextWindowBottom);
    if (window.keepPlace) {
        window.keepPlace = false;
        window.nextRecord -= kPageLength;
    } else {
        window.nextRecord = 2;
    }
    // The fill starts at the top left of the text window.
    s.moveCursor(kTextFirstRow, 1);
    return Step{StepId::FillTextWindow};
}

Step CaptureForm::clearForm() {
    form.person.clear();
    form.relation = Relation{};
    return showForm();
}

Step CaptureForm::showForm() {
    Screen& s = console.screen();
    s.setScrollWindow(kFormFirstRow, kFormLastRow);
    s.clearWindow();
    window.mark.clear();
    window.keepPlace = true;
    return drawForm();
}

}  // namespace gleaner
