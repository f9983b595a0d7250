// A date that becomes See Notes keeps its wording: the text as it was written goes into the
// person's notes as a new note, led by the field's label ("DOB: between 1850 and 1855"), so
// that both outputs carry it.
#include "form/capture_form.hpp"
#include "form/field_set.hpp"

namespace gleaner {

namespace {

// The longest wording that goes whole into an empty note line with its label and marks.
constexpr std::size_t kLongestNote = kNotePieceCapacity - 2;

std::string_view withoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool CaptureForm::keepDateWording(Field field, std::string_view wording) {
    return keepDateWording(kFieldLabels.at(static_cast<std::size_t>(field - 1)).name, wording);
}

bool CaptureForm::keepDateWording(std::string_view label, std::string_view wording) {
    std::string note = std::string(label) + ": " + std::string(withoutOuterBlanks(wording));
    if (note.size() > kLongestNote) note.resize(kLongestNote);
    // Codes below blank would read as the note's own marks.
    for (char& c : note) {
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    return addNote(note);
}

}  // namespace gleaner
