#include "gedcom/gedcom_individual.hpp"

#include "gedcom/gedcom_format.hpp"
#include "gedcom/gedcom_line.hpp"
#include "gedcom/gedcom_notes.hpp"
#include "charset/unicode_text.hpp"
#include "normalise/numbers.hpp"
#include "paf/note_text.hpp"

namespace gleaner {

namespace {


bool anyPlacePart(const Person& person, Field firstPart) {
    for (int n = 0; n < 4; ++n)
        if (!person.value(fieldOffset(firstPart, n)).empty()) return true;
    return false;
}

// Birth or death: the event line once, then its date and its place, each when given.
void appendEvent(std::string& out, const Person& person, std::string_view eventLine, Field dateField,
                 Field firstPlacePart) {
    const std::string& date = person.value(dateField);
    const bool hasPlace = anyPlacePart(person, firstPlacePart);
    if (date.empty() && !hasPlace) return;
    appendGedcomLine(out, eventLine);
    if (!date.empty()) appendGedcomLine(out, gedcom::kEventDate, date);
    if (hasPlace) {
        appendGedcomLine(out, gedcom::kEventPlace,
                         gedcomPlaceText(person.value(firstPlacePart), person.value(fieldOffset(firstPlacePart, 1)),
                                         person.value(fieldOffset(firstPlacePart, 2)), person.value(fieldOffset(firstPlacePart, 3))));
    }
}

void appendDated(std::string& out, const Person& person, std::string_view eventLine, Field dateField) {
    const std::string& date = person.value(dateField);
    if (date.empty()) return;
    appendGedcomLine(out, eventLine);
    appendGedcomLine(out, gedcom::kEventDate, date);
}

void appendNotes(std::string& out, const Person& person) {
    if (person.note(1).content.empty()) return;  // lines 2 to 5 alone write nothing
    for (const GedcomNoteLine& line : gedcomNoteLines(prepareNoteText(person)))
        appendGedcomLine(out, line.opensNote ? gedcom::kNote : gedcom::kContinuation, line.text);
}

}  // namespace

std::string gedcomNameText(const Person& person) {
    return person.value(Giv1) + ' ' + person.value(Giv2) + ' ' + person.value(Giv3) + '/' +
           upperCaseOf(person.value(SurName)) + '/';
}

std::string gedcomPlaceText(std::string_view part1, std::string_view part2, std::string_view part3,
                            std::string_view part4) {
    std::string text = part1.empty() ? std::string(" ") : std::string(part1);
    text.append(", ").append(part2).append(", ").append(part3);
    if (!part4.empty()) text.append(", ").append(part4);
    return text;
}

std::string buildGedcomIndividual(const Person& person, long long number) {
    std::string out;
    appendGedcomLine(out, std::string(gedcom::kIndividualStart) + textOfNumber(number) + std::string(gedcom::kIndividualEnd));
    appendGedcomLine(out, gedcom::kName, gedcomNameText(person));
    if (!person.value(SEX).empty()) appendGedcomLine(out, gedcom::kSex, person.value(SEX));
    if (!person.value(Title).empty()) appendGedcomLine(out, gedcom::kTitle, person.value(Title));
    appendEvent(out, person, gedcom::kBirth, DOB, POB1);
    appendDated(out, person, gedcom::kChristening, DCHR);
    appendEvent(out, person, gedcom::kDeath, DOD, POD1);
    appendDated(out, person, gedcom::kBurial, DBUR);
    appendNotes(out, person);
    return out;
}

}  // namespace gleaner
