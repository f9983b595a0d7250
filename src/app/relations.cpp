#include "app/relations.hpp"

#include "charset/unicode_text.hpp"
#include "form/relation_line.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {

namespace {

constexpr std::string_view kNoFamiliesInPaf =
    "  PAF sets get no families from GLEANER: each person is filed alone (see Help)";
constexpr std::string_view kNobodyFiled =
    "  A relation needs a person filed before in this run: nobody is yet";

std::string withoutExtraBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string yearOf(const Person& person, Field field) {
    const DateParts* parts = person.datePartsFor(field);
    if (person.value(field).empty() || parts == nullptr || parts->year <= 0) return {};
    return std::to_string(parts->year);
}

RelationKind kindOf(Key key) {
    if (key.is(kSpouseKey)) return RelationKind::Spouse;
    if (key.is(kChildKey)) return RelationKind::Child;
    if (key.is(kParentKey)) return RelationKind::Parent;
    return RelationKind::None;
}

Step sayOnKeyLine(App& app, std::string_view message) {
    app.textWindow().showMessage(message);
    return Step{StepId::TextKeyLoop};
}

}  // namespace

std::string runPersonLabel(const RunPerson& person) {
    return "#" + std::to_string(person.number) + " " + person.name;
}

RunPerson runPersonOf(const Person& person, long long number) {
    RunPerson p;
    p.number = number;
    p.name = withoutExtraBlanks(person.value(Giv1) + ' ' + person.value(Giv2) + ' ' +
                                person.value(Giv3) + ' ' + upperCaseOf(person.value(SurName)));
    p.sex = person.value(SEX);
    p.born = yearOf(person, DOB);
    p.died = yearOf(person, DOD);
    return p;
}

Step relate(App& app, Key key) {
    return declareRelation(app, key, static_cast<int>(app.run.persons().size()), 0);
}

Step declareRelation(App& app, Key key, int person, int family) {
    if (key.is(kDropRelationKey)) {
        app.form.relation = Relation{};
    } else {
        if (!app.gedcomOutput) return sayOnKeyLine(app, kNoFamiliesInPaf);
        if (person == 0 && family == 0) return sayOnKeyLine(app, kNobodyFiled);
        Relation relation = app.form.relation;
        relation.kind = kindOf(key);
        relation.family = family;
        // A family picked for a child stands for its couple.
        if (family != 0) {
            const RunFamily& f = app.run.family(family);
            person = f.husband != 0 ? f.husband : f.wife;
        }
        relation.person = person;
        if (relation.kind != RelationKind::Spouse) relation.marriage = Marriage{};
        relation.toWhom = runPersonLabel(app.run.person(person));
        if (family != 0) {
            const RunFamily& f = app.run.family(family);
            if (f.husband != 0 && f.wife != 0)
                relation.toWhom = runPersonLabel(app.run.person(f.husband)) + " and " +
                                  runPersonLabel(app.run.person(f.wife));
        }
        const PlannedFiling planned = app.run.planFiling(relation, app.form.person.value(SEX), 0);
        if (!planned.refusal.empty()) return sayOnKeyLine(app, planned.refusal);
        app.form.relation = relation;
    }
    app.window.keyLine = relationKeyLine(app.form.relation, app.form.person.value(SEX));
    return app.textWindow().resumeTextKeys();
}

}  // namespace gleaner
