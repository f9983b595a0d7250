// The marriage of a couple declared on the form: its date and the four parts of its place,
// entered on row 12 as the form's fields are (the form has no row to spare for them).
#include "charset/unicode_text.hpp"
#include "form/capture_form.hpp"
#include "form/field_set.hpp"
#include "form/relation_line.hpp"
#include "normalise/date_normaliser.hpp"
#include "normalise/state_names.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {

namespace {

constexpr std::string_view kMarriagePromptLine =
    "  Marriage:  <1> date,  <2> <3> <4> <5> the parts of its place,  <ESC> back    ";
static_assert(kMarriagePromptLine.size() == 79);
// What a note that keeps the marriage date's wording begins with.
constexpr std::string_view kMarriageWordingStart = "MARR: ";
constexpr int kLabelWidth = 14;  // " MARR place3: "

std::string partLabel(int part) {
    return part == 0 ? " MARR date  : " : " MARR place" + std::to_string(part) + ": ";
}

}  // namespace

std::optional<Step> CaptureForm::editMarriage() {
    Screen& s = screen();
    printKeyLine(s, kMarriagePromptLine);
    int part = -1;  // 0 the date, 1-4 the place parts
    while (part < 0) {
        const Key key = console.waitKey();
        if (key == kEsc) return std::nullopt;
        if (key.ch >= '1' && key.ch <= '5') part = static_cast<int>(key.ch - '1');
    }
    Marriage& m = form.relation.marriage;
    std::string& value = part == 0 ? m.date : m.place.at(static_cast<std::size_t>(part - 1));
    MarkedFrom& from = part == 0 ? m.dateFrom : m.placeFrom.at(static_cast<std::size_t>(part - 1));
    const std::string label = partLabel(part);
    printMessageLine(s, label + value + "   <ENTER> stores the block, <INS> types, <DEL> empties");
    s.moveCursor(kKeyLineRow, kLabelWidth + 1, true);

    std::string& buffer = window.mark.capture;
    StoreKind kind = StoreKind::Marked;
    for (;;) {
        const Key key = console.waitKey();
        if (key == kEsc) return std::nullopt;
        if (key == kEnter) break;
        if (key == kDel) {
            buffer.clear();
            break;
        }
        if (key == kIns) {
            printMessageLine(s, label);
            s.setColours(kReverse);
            s.moveCursor(kKeyLineRow, kLabelWidth + 1, true);
            buffer = part == 0 ? console.readLine(kTypedDateCapacity, form.typedTextCut)
                               : console.readLine(kFieldCapacity);
            kind = StoreKind::Typed;
            break;
        }
    }
    from = kind == StoreKind::Marked ? markedBlock() : MarkedFrom{};
    std::string cutTo;
    bool wordingKept = true;
    if (part == 0) {
        // The note that kept an earlier wording goes with it.
        removeNoteStartingWith(kMarriageWordingStart);
        if (buffer.empty()) {
            value.clear();
        } else {
            const bool cut = kind == StoreKind::Typed && form.typedTextCut;
            const NormalisedDate date =
                normaliseDate(buffer, {form.numberOrder, cut ? TextEnd::Cut : TextEnd::Whole});
            m.dateParts = date.parts;
            if (date.parts.month == kSeeNotesMonth)
                wordingKept = keepDateWording(kMarriageWordingStart, buffer);
            value = date.text;
        }
    } else {
        if (cellsOf(buffer) > kFieldCapacity) {
            buffer.resize(bytesFitting(buffer, kFieldCapacity));
            cutTo = buffer;
        }
        value = part == 3 && !buffer.empty() ? abbreviateState(buffer) : buffer;
    }
    buffer.clear();
    window.keyLine = relationKeyLine(form.relation, form.person.value(SEX));
    const Step next = returnToTextWindow(cutTo);
    if (!wordingKept) {
        printMessageLine(
            screen(), "  ** No room in the notes: the wording of the marriage date is not kept **");
        window.keyLineMessage = true;
        screen().moveCursor(window.row, window.column, true);
    }
    return next;
}

}  // namespace gleaner
