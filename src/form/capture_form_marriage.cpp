// The marriage of a couple declared on the form: its date and the four parts of its place,
// entered on row 12 as the form's fields are (the form has no row to spare for them).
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
// The label of the marriage date in a note that keeps its wording.
constexpr std::string_view kMarriageDateLabel = "MARR";
constexpr int kLabelWidth = 14;  // " MARR place3: "

std::string partLabel(int part) {
    return part == 0 ? " MARR date  : " : " MARR place" + std::to_string(part) + ": ";
}

}  // namespace

std::optional<ScreenStep> CaptureForm::editMarriage() {
    Screen& s = screen();
    printKeyLine(s, kMarriagePromptLine);
    int part = -1;  // 0 the date, 1-4 the place parts
    while (part < 0) {
        const Key key = console.waitKey();
        if (key == kEsc) return std::nullopt;
        if (key.ch >= '1' && key.ch <= '5') part = key.ch - '1';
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
            buffer = console.readLine(kFieldCapacity);
            kind = StoreKind::Typed;
            break;
        }
    }
    from = kind == StoreKind::Marked ? markedBlock() : MarkedFrom{};
    std::string cutTo;
    bool wordingKept = true;
    if (part == 0) {
        if (buffer.empty()) {
            value.clear();
        } else {
            const bool mayBeCut = kind == StoreKind::Typed && buffer.size() >= kFieldCapacity;
            const NormalisedDate date = normaliseDate(buffer, mayBeCut ? TextEnd::Cut : TextEnd::Whole);
            m.dateParts = date.parts;
            if (date.parts.month == SeeNotesMonth) wordingKept = keepDateWording(kMarriageDateLabel, buffer);
            value = date.text;
        }
    } else {
        if (buffer.size() > kFieldCapacity) {
            buffer.resize(kFieldCapacity);
            cutTo = buffer;
        }
        value = part == 3 && !buffer.empty() ? abbreviateState(buffer) : buffer;
    }
    buffer.clear();
    window.keyLine = relationKeyLine(form.relation, form.person.value(SEX));
    const ScreenStep next = returnToTextWindow(cutTo);
    if (!wordingKept) {
        printMessageLine(screen(), "  ** No room in the notes: the wording of the marriage date is not kept **");
        window.keyLineMessage = true;
        screen().moveCursor(window.row, window.column, true);
    }
    return next;
}

}  // namespace gleaner
