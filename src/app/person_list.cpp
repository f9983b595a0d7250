#include "app/person_list.hpp"

#include <algorithm>

#include "app/relations.hpp"
#include "charset/unicode_text.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {

namespace {

constexpr int kFirstListRow = 3;
constexpr std::string_view kListHeading = "PERSONS FILED IN THIS RUN";
constexpr std::string_view kListKeys =
    " \x18\x19 Pick  <PgUp><PgDn> Page  <=>spouse <+>child <^>parent of it  <ESC> Back";
constexpr std::string_view kNobodyYet = "  Nobody has been filed in this run yet.";
constexpr std::string_view kPickAPerson =
    "  Pick a person for that relation: a couple's row takes only <+>";
static_assert(kListKeys.size() <= 79);

std::string personText(const RunPerson& p, int indent) {
    std::string text(static_cast<std::size_t>(indent), ' ');
    text += runPersonLabel(p);
    // The sex in column 45 (or after the name), counted in cells.
    const std::size_t cells = cellsOf(text);
    text.append(cells + 1 > 44 ? 1 : 44 - cells, ' ');
    text += p.sex.empty() ? " " : p.sex;
    if (!p.born.empty() || !p.died.empty()) text += "  " + p.born + "-" + p.died;
    return text;
}

void drawList(Screen& s, const std::vector<PersonListRow>& rows, int top, int bar) {
    s.setScrollWindow(1, kScreenRows);
    s.setColours(kNormal);
    s.clearWindow();
    s.tabTo(28);
    s.printText(kListHeading, true);
    if (rows.empty()) {
        s.moveCursor(kFirstListRow, 1);
        s.printText(kNobodyYet);
    }
    for (int i = 0; i < kListRows && top + i < static_cast<int>(rows.size()); ++i) {
        const int index = top + i;
        const std::string& text = rows[static_cast<std::size_t>(index)].text;
        std::string line = text.substr(0, bytesFitting(text, 79));
        line.append(79 - cellsOf(line), ' ');
        s.setColours(index == bar ? kReverse : kNormal);
        s.moveCursor(kFirstListRow + i, 1);
        s.printText(line);
    }
    const int pages = std::max(1, (static_cast<int>(rows.size()) + kListRows - 1) / kListRows);
    s.setColours(kNormal);
    s.moveCursor(kFirstListRow + kListRows + 1, 60);
    s.printText("Page " + std::to_string(top / kListRows + 1) + " of " + std::to_string(pages));
    s.setColours(kReverse);
    s.moveCursor(kScreenRows, 1);
    std::string keys(kListKeys);
    keys.resize(79, ' ');
    s.printText(keys);
    s.setColours(kNormal);
    const int barRow = rows.empty() ? kFirstListRow : kFirstListRow + (bar - top);
    s.moveCursor(barRow, 1, false);
}

}  // namespace

std::vector<PersonListRow> personListRows(const RunFamilies& run) {
    std::vector<PersonListRow> rows;
    for (int i = 1; i <= static_cast<int>(run.persons().size()); ++i)
        rows.push_back({personText(run.person(i), 1), i, 0});
    if (run.families().empty()) return rows;
    rows.push_back({"", 0, 0});
    rows.push_back({" Families:", 0, 0});
    for (int f = 1; f <= static_cast<int>(run.families().size()); ++f) {
        const RunFamily& family = run.family(f);
        std::string couple = " F" + std::to_string(family.number) + "  ";
        if (family.husband != 0) couple += runPersonLabel(run.person(family.husband));
        if (family.husband != 0 && family.wife != 0) couple += "  &  ";
        if (family.wife != 0) couple += runPersonLabel(run.person(family.wife));
        if (!family.marriage.date.empty()) couple += "   m. " + family.marriage.date;
        rows.push_back({couple, 0, f});
        for (const int child : family.children)
            rows.push_back({personText(run.person(child), 7), child, 0});
    }
    return rows;
}

Step listPersons(App& app) {
    Screen& s = app.console.screen();
    const Screen saved = s;
    const std::vector<PersonListRow> rows = personListRows(app.run);
    const int count = static_cast<int>(rows.size());
    // The bar starts on the last person filed.
    int bar = static_cast<int>(app.run.persons().size()) - 1;
    bar = std::max(bar, 0);
    int top = bar / kListRows * kListRows;
    for (;;) {
        drawList(s, rows, top, bar);
        const Key key = app.console.waitKey();
        if (key == kEsc || key == kEnter) break;
        if (count == 0) continue;
        // The bar skips the rows that show nobody (the blank and the heading of the families).
        auto pickable = [&](int i) {
            return rows[static_cast<std::size_t>(i)].person != 0 ||
                   rows[static_cast<std::size_t>(i)].family != 0;
        };
        if (key == kDown)
            for (int i = bar + 1; i < count; ++i)
                if (pickable(i)) {
                    bar = i;
                    break;
                }
        if (key == kUp)
            for (int i = bar - 1; i >= 0; --i)
                if (pickable(i)) {
                    bar = i;
                    break;
                }
        if (key == kPgDn && top + kListRows < count) {
            top += kListRows;
            bar = std::min(bar + kListRows, count - 1);
        }
        if (key == kPgUp && top > 0) {
            top -= kListRows;
            bar -= kListRows;
        }
        top = bar / kListRows * kListRows;
        if (isRelationKey(key)) {
            const PersonListRow& row = rows[static_cast<std::size_t>(bar)];
            const bool fits = row.person != 0 || (row.family != 0 && key.is(kChildKey)) ||
                              key.is(kDropRelationKey);
            s.restore(saved);
            if (!fits) {
                app.textWindow().showMessage(kPickAPerson);
                return Step{StepId::TextKeyLoop};
            }
            return declareRelation(app, key, row.person, row.family);
        }
    }
    s.restore(saved);
    return Step{StepId::TextKeyLoop};
}

}  // namespace gleaner
