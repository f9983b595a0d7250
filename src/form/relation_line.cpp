#include "form/relation_line.hpp"

#include "text/screen_texts.hpp"

namespace gleaner {

namespace {
// The end of row 12 while a relation stands.
constexpr std::string_view kRelationKeys = " <->drop";

std::string marriageText(const Marriage& m) {
    std::string place;
    for (const std::string& part : m.place) {
        if (part.empty()) continue;
        if (!place.empty()) place += ", ";
        place += part;
    }
    std::string text;
    // The date without the blanks that line its parts up in the file.
    for (char c : m.date)
        if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
    if (!text.empty()) text = " " + text;
    if (!place.empty()) text += " " + place;
    return text.empty() ? text : " m." + text;
}
}  // namespace

std::string relationKeyLine(const Relation& relation, const std::string& sex) {
    std::string text = " ";
    switch (relation.kind) {
    case RelationKind::None: return std::string(kTextKeyLine);
    case RelationKind::Spouse: text += "Spouse of "; break;
    case RelationKind::Child: text += "Child of "; break;
    case RelationKind::Parent:
        text += sex == "M" ? "Father of " : sex == "F" ? "Mother of " : "Parent of ";
        break;
    }
    text += relation.toWhom;
    if (relation.kind == RelationKind::Spouse) text += marriageText(relation.marriage);
    const std::size_t room = kMessageWidth - kRelationKeys.size();
    text.resize(room, ' ');
    return text + std::string(kRelationKeys);
}

}  // namespace gleaner
