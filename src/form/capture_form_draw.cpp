#include "form/capture_form.hpp"
#include "form/field_set.hpp"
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
    if (!work.isOpen()) work.openWorkFile(workPath);
    for (int n = SurName; n <= DBUR; ++n) {
        const auto field = static_cast<Field>(n);
        const FieldLabel& label = kFieldLabels[static_cast<std::size_t>(field - 1)];
        s.moveCursor(label.row, label.column);
        s.printText(label.label);
        form.entryOf(field) = ScreenPosition{s.cursorRow(), s.cursorColumn()};
    }
    for (int k = 1; k <= kNoteLines; ++k) form.entryOf(noteLineField(k)) = ScreenPosition{6 + k, 1};
    printKeyLine(s, kTextKeyLine);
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
    Screen& s = console.screen();
    s.setScrollWindow(kFormFirstRow, kFormLastRow);
    s.clearWindow();
    form.person.clear();
    window.mark.clear();
    window.keepPlace = true;
    return drawForm();
}

}  // namespace gleaner
