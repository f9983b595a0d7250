#include <algorithm>

#include "form/capture_form.hpp"
#include "form/field_set.hpp"
#include "form/marked_names.hpp"
#include "normalise/date_normaliser.hpp"
#include "charset/unicode_text.hpp"
#include "normalise/state_names.hpp"
#include "text/screen_texts.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

namespace {

constexpr std::string_view kNotesFullLine =
    "  ** No room in the notes: the wording of this date is not kept (See Notes) ** ";
static_assert(kNotesFullLine.size() == 79);
constexpr std::string_view kNoRoomForPieceLine =
    " ** No room in the notes: the five note lines cannot hold it, nothing stored **";
static_assert(kNoRoomForPieceLine.size() <= 79);

}  // namespace

Step CaptureForm::editForm() {
    Screen& s = screen();
    s.setScrollWindow(kFormFirstRow, kFormLastRow);
    console.beep();
    printKeyLine(s, kFormKeyLine);
    s.setColours(kBright);
    form.currentField = SurName;

    for (;;) {
        Field& field = form.currentField;
        const ScreenPosition at = form.entryOf(field);
        s.moveCursor(at.row, at.column, true);

        // Wait for a key that means something here.
        for (;;) {
            const Key key = console.waitKey();
            const bool noteField = isNoteField(field);
            if (key == kRight) {
                field = fieldRight(field);
            } else if (key == kLeft) {
                field = fieldLeft(field);
            } else if ((key.isLetter('F') || key.isLetter('M')) && field == SEX) {
                window.mark.capture = key.isLetter('F') ? "F" : "M";
                return storeCapture();
            } else if (key.isLetter('M') && form.relation.kind == RelationKind::Spouse) {
                if (std::optional<Step> stored = editMarriage()) return *stored;
                printKeyLine(s, kFormKeyLine);
                s.setColours(kBright);
            } else if (key == kIns) {
                if (noteField)
                    typeNoteText(noteLineOf(field));
                else
                    typeField(field);
                return storeCapture(StoreKind::Typed);
            } else if (key == kDel && noteField) {
                deleteNoteLine(noteLineOf(field));
                return storeCapture(StoreKind::AfterNoteDelete);
            } else if (key == kEnter) {
                return storeCapture();
            } else if (key == kDel) {
                window.mark.capture.clear();
                return storeCapture();
            } else if (key.isLetter('T') && window.mark.capture.empty() && isDateField(field)) {
                window.mark.capture = "NNNN";
                return storeCapture(StoreKind::SeeNotesKey);
            } else if (key == kDown) {
                field = fieldBelow(field);
            } else if (key == kUp) {
                field = fieldAbove(field);
            } else if (key.isLetter('N')) {
                field = nextNoteLine(form.person, cellsOf(window.mark.capture));
            } else if (key.isLetter('S')) {
                field = SurName;
            } else if (key.isLetter('H')) {
                showFormHelp();
            } else if (key == kEsc) {
                return leaveFormWithoutStoring();
            } else if (const std::optional<Field> quick = quickField(field, key)) {
                field = *quick;
            } else {
                continue;  // ignored: the cursor stays
            }
            break;
        }
    }
}

Step CaptureForm::leaveFormWithoutStoring() {
    Screen& s = screen();
    printKeyLine(s, window.keyLine);
    s.setScrollWindow(kTextFirstRow, kTextWindowBottom);
    window.mark.repaintBlock(s);
    window.mark.capture.clear();
    s.moveCursor(window.row, window.column, true);
    return Step{StepId::TextKeyLoop};
}

void CaptureForm::showFormHelp() {
    textWindow().showHelp();
    Screen& s = screen();
    s.setScrollWindow(kFormFirstRow, kFormLastRow);
    printKeyLine(s, kFormKeyLine);
    s.setColours(kBright);
}

void CaptureForm::typeField(Field field) {
    Screen& s = screen();
    const ScreenPosition at = form.entryOf(field);
    s.moveCursor(at.row, at.column);
    s.printText(std::string(isDateField(field) ? kDateValueWidth : kValueWidth, ' '));
    if (isDateField(field)) {
        // A date is typed on row 12, where the whole of a long one shows, and read whole.
        s.setColours(kNormal);
        s.moveCursor(kKeyLineRow, 1);
        s.printText(std::string(kScreenColumns - 1, ' '));
        s.moveCursor(kKeyLineRow, 1);
        s.setColours(kBright);
        window.mark.capture = console.readLine(kTypedDateCapacity, form.typedTextCut);
    } else {
        // Typing stops at what the field keeps.
        s.moveCursor(at.row, at.column);
        window.mark.capture = console.readLine(kFieldCapacity);
    }
    s.moveCursor(at.row, at.column);
}

bool CaptureForm::storesApart(Field field) const {
    const BlockKind kind = window.mark.kind;
    if (kind == BlockKind::Name) return field >= SurName && field <= Giv3;
    return kind == BlockKind::Place &&
           ((field >= POB1 && field <= POB4) || (field >= POD1 && field <= POD4));
}

std::string CaptureForm::storeApart(Field field) {
    const std::string& buffer = window.mark.capture;
    std::string cutTo;
    const MarkedFrom block = markedBlock();
    const auto put = [&](Field into, std::string value) {
        // Each part cites the block's lines with its own words.
        MarkedFrom& from = form.person.from(into);
        from = value.empty() ? MarkedFrom{} : block;
        from.words = value;
        if (cellsOf(value) > kFieldCapacity) {
            value.resize(bytesFitting(value, kFieldCapacity));
            if (cutTo.empty()) cutTo = value;
        }
        form.person.value(into) = std::move(value);
        showValue(into);
    };
    if (window.mark.kind == BlockKind::Name) {
        const NameParts name = splitName(buffer, field == SurName);
        put(SurName, name.surname);
        for (int i = 0; i < 3; ++i)
            put(fieldOffset(Giv1, i), name.given[static_cast<std::size_t>(i)]);
        if (!name.title.empty()) put(Title, name.title);
        if (!name.marriedName.empty()) addNote("Married name: " + name.marriedName);
    } else {
        const Field first = field >= POD1 ? POD1 : POB1;
        const std::array<std::string, 4> parts = splitPlace(buffer);
        for (int i = 0; i < 4; ++i) put(fieldOffset(first, i), parts[static_cast<std::size_t>(i)]);
    }
    return cutTo;
}

void CaptureForm::showValue(Field field) {
    const std::string& value = form.person.value(field);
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
    // A date longer than its value area is shown cut at the area's end; the field keeps it all.
    const std::string shown = field == SurName ? upperCaseOf(value) : value;
    const std::size_t area = isDateField(field) ? kDateValueWidth : kValueWidth;
    s.printText(std::string_view(shown).substr(0, bytesFitting(shown, area)));
}

bool CaptureForm::storeIntoField(Field field, StoreKind kind) {
    std::string& buffer = window.mark.capture;
    std::string& value = form.person.value(field);
    bool wordingKept = true;
    if (isDateField(field)) {
        dropDateWording(field);
        if (buffer.empty()) {
            value.clear();
        } else {
            // A typed date that lost a key at the limit is not what was typed.
            const bool cut = kind == StoreKind::Typed && form.typedTextCut;
            NormalisedDate date =
                normaliseDate(buffer, {form.numberOrder, cut ? TextEnd::Cut : TextEnd::Whole});
            *form.person.datePartsFor(field) = date.parts;
            if (date.parts.month == kSeeNotesMonth && kind != StoreKind::SeeNotesKey) {
                wordingKept = keepDateWording(field, buffer);
            }
            buffer = date.text;
            value = buffer;
        }
    } else {
        if (isStateField(field) && !buffer.empty()) buffer = abbreviateState(buffer);
        value = buffer;
    }
    showValue(field);
    return wordingKept;
}

MarkedFrom CaptureForm::markedBlock() const {
    const std::vector<BlockCell>& cells = window.mark.cells();
    if (cells.empty() || window.mark.capture.empty()) return {};
    auto lineOfRow = [&](int row) {
        return window.loaded.lineOf(window.topRecord + (row - kTextFirstRow));
    };
    return MarkedFrom{lineOfRow(cells.front().row), lineOfRow(cells.back().row),
                      window.mark.capture};
}

Step CaptureForm::storeCapture(StoreKind kind) {
    const Field field = form.currentField;
    std::string cutTo;  // the kept value, when a longer one was cut
    bool wordingKept = true;
    bool stored = true;
    if (kind == StoreKind::Marked && storesApart(field)) {
        cutTo = storeApart(field);
        window.mark.capture.clear();
    } else if (kind != StoreKind::AfterNoteDelete) {
        // A value typed, set by a key or emptied was read nowhere in the text.
        const MarkedFrom marked =
            kind == StoreKind::Marked && field != SEX ? markedBlock() : MarkedFrom{};
        if (isNoteField(field))
            form.person.from(field).widen(marked);
        else
            form.person.from(field) = marked;
        std::string& buffer = window.mark.capture;
        // A note piece of any length goes on into the next note lines.
        if (!isDateField(field) && !isNoteField(field) && cellsOf(buffer) > kFieldCapacity) {
            buffer.resize(bytesFitting(buffer, kFieldCapacity));
            cutTo = buffer;
        }
        if (isNoteField(field))
            stored = storeNoteLine(noteLineOf(field));
        else
            wordingKept = storeIntoField(field, kind);
        window.mark.capture.clear();
    }
    const Step next = returnToTextWindow(cutTo);
    // Row 12 tells until the next key why something is missing from the notes.
    if (!wordingKept) textWindow().showMessage(kNotesFullLine);
    if (!stored) {
        console.beep();
        textWindow().showMessage(kNoRoomForPieceLine);
    }
    return next;
}

Step CaptureForm::returnToTextWindow(const std::string& cutTo) {
    Screen& s = screen();
    console.beep();
    if (cutTo.empty()) {
        printKeyLine(s, window.keyLine);
    } else {
        console.beep();
        printMessageLine(s, "  Cut to " + std::to_string(kFieldCapacity) + " characters: " + cutTo);
        window.keyLineMessage = true;
    }
    s.setScrollWindow(kTextFirstRow, kTextWindowBottom);
    // The marked block, which ends at the text cursor, is shown in normal colours again and
    // the cursor goes on right after it.
    window.mark.repaintBlock(s);
    window.column = std::min(window.column + 1, kScreenColumns);
    s.moveCursor(window.row, window.column, true);
    return Step{StepId::TextKeyLoop};
}

void CaptureForm::askSex() {
    Screen& s = screen();
    s.setScrollWindow(kFormFirstRow, kFormLastRow);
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
