#include "gedcom/gedcom_family.hpp"

#include <vector>

#include "gedcom/gedcom_citation.hpp"
#include "gedcom/gedcom_format.hpp"
#include "gedcom/gedcom_individual.hpp"
#include "gedcom/gedcom_line.hpp"

namespace gleaner {

void appendGedcomLink(std::string& out, const Link& link) {
    const auto pointer = [&](std::string_view tag, char prefix) {
        appendGedcomLine(
            out, "1 " + std::string(tag) + " @" + prefix + std::to_string(link.number) + "@");
    };
    switch (link.kind) {
    case LinkKind::SpouseIn: pointer("FAMS", 'F'); return;
    case LinkKind::ChildIn: pointer("FAMC", 'F'); return;
    case LinkKind::Husband: pointer("HUSB", 'I'); return;
    case LinkKind::Wife: pointer("WIFE", 'I'); return;
    case LinkKind::Child: pointer("CHIL", 'I'); return;
    }
}

std::string buildGedcomFamily(const RunFamilies& run, const RunFamily& family, long long source) {
    std::string out;
    appendGedcomLine(out, "0 @F" + std::to_string(family.number) + "@ FAM");
    if (family.husband != 0)
        appendGedcomLink(out, {LinkKind::Husband, run.person(family.husband).number});
    if (family.wife != 0) appendGedcomLink(out, {LinkKind::Wife, run.person(family.wife).number});
    for (const int child : family.children)
        appendGedcomLink(out, {LinkKind::Child, run.person(child).number});

    const Marriage& m = family.marriage;
    if (m.empty()) return out;
    appendGedcomLine(out, "1 MARR");
    if (!m.date.empty()) appendGedcomLine(out, gedcom::kEventDate, m.date);
    const bool hasPlace =
        !(m.place[0].empty() && m.place[1].empty() && m.place[2].empty() && m.place[3].empty());
    if (hasPlace)
        appendGedcomLine(out, gedcom::kEventPlace,
                         gedcomPlaceText(m.place[0], m.place[1], m.place[2], m.place[3]));
    std::vector<MarkedFrom> marked{m.dateFrom};
    marked.insert(marked.end(), m.placeFrom.begin(), m.placeFrom.end());
    appendGedcomCitation(out, 2, source, marked, true);
    return out;
}

}  // namespace gleaner
