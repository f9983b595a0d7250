// A date that becomes See Notes keeps its wording: the text as it was written goes into the
// person's notes as a new note, led by the field's label ("DOB: between 1850 and 1855"), so
// that both outputs carry it.
#include "form/capture_form.hpp"
#include "form/field_set.hpp"

namespace gleaner {

namespace {

// The longest wording that goes whole into an empty note line with its label and marks.
constexpr std::size_t kLongestNote = kNoteLineCapacity - 2;

std::string_view withoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What a wording note begins with: the field's label and a colon ("DOB: ").
std::string wordingStart(Field field) {
    return std::string(kFieldLabels.at(static_cast<std::size_t>(field - 1)).name) + ": ";
}

}  // namespace

bool CaptureForm::keepDateWording(Field field, std::string_view wording) {
    return keepDateWording(wordingStart(field), wording);
}

// A wording led by its own label and colon ("MARR: ").
bool CaptureForm::keepDateWording(std::string_view start, std::string_view wording) {
    std::string note = std::string(start) + std::string(withoutOuterBlanks(wording));
    if (note.size() > kLongestNote) note.resize(kLongestNote);
    // Codes below blank would read as the note's own marks.
    for (char& c : note) {
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    return addNote(note);
}

// The note goes with the value it explains: a new value or an empty field leaves none.
void CaptureForm::dropDateWording(Field field) { removeNoteStartingWith(wordingStart(field)); }

}  // namespace gleaner
