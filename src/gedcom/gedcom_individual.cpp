#include "gedcom/gedcom_individual.hpp"

#include <optional>
#include <vector>

#include "gedcom/gedcom_citation.hpp"
#include "gedcom/gedcom_family.hpp"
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

// The event's citation: the lines and words its date and place were marked from.
void appendEventCitation(std::string& out, const Person& person, long long source, Field dateField,
                         std::optional<Field> firstPlacePart) {
    std::vector<MarkedFrom> marked{person.from(dateField)};
    if (firstPlacePart)
        for (int n = 0; n < 4; ++n) marked.push_back(person.from(fieldOffset(*firstPlacePart, n)));
    appendGedcomCitation(out, 2, source, marked, true);
}

// Birth or death: the event line once, then its date and its place, each when given.
void appendEvent(std::string& out, const Person& person, std::string_view eventLine,
                 Field dateField, Field firstPlacePart, long long source) {
    const std::string& date = person.value(dateField);
    const bool hasPlace = anyPlacePart(person, firstPlacePart);
    if (date.empty() && !hasPlace) return;
    appendGedcomLine(out, eventLine);
    if (!date.empty()) appendGedcomLine(out, gedcom::kEventDate, date);
    if (hasPlace) {
        appendGedcomLine(out, gedcom::kEventPlace,
                         gedcomPlaceText(person.value(firstPlacePart),
                                         person.value(fieldOffset(firstPlacePart, 1)),
                                         person.value(fieldOffset(firstPlacePart, 2)),
                                         person.value(fieldOffset(firstPlacePart, 3))));
    }
    appendEventCitation(out, person, source, dateField, firstPlacePart);
}

void appendDated(std::string& out, const Person& person, std::string_view eventLine,
                 Field dateField, long long source) {
    const std::string& date = person.value(dateField);
    if (date.empty()) return;
    appendGedcomLine(out, eventLine);
    appendGedcomLine(out, gedcom::kEventDate, date);
    appendEventCitation(out, person, source, dateField, std::nullopt);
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

std::string buildGedcomIndividual(const Person& person, long long number,
                                  const IndividualLinks& links) {
    std::string out;
    appendGedcomLine(out, std::string(gedcom::kIndividualStart) + textOfNumber(number) +
                              std::string(gedcom::kIndividualEnd));
    appendGedcomLine(out, gedcom::kName, gedcomNameText(person));
    if (!person.value(SEX).empty()) appendGedcomLine(out, gedcom::kSex, person.value(SEX));
    if (!person.value(Title).empty()) appendGedcomLine(out, gedcom::kTitle, person.value(Title));
    appendEvent(out, person, gedcom::kBirth, DOB, POB1, links.source);
    appendDated(out, person, gedcom::kChristening, DCHR, links.source);
    appendEvent(out, person, gedcom::kDeath, DOD, POD1, links.source);
    appendDated(out, person, gedcom::kBurial, DBUR, links.source);
    appendNotes(out, person);
    for (const long long family : links.spouseFamilies)
        appendGedcomLink(out, {LinkKind::SpouseIn, family});
    if (links.childFamily != 0) appendGedcomLink(out, {LinkKind::ChildIn, links.childFamily});
    appendGedcomCitation(out, 1, links.source, person.markedFrom, false);
    return out;
}

}  // namespace gleaner
