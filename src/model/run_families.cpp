#include "model/run_families.hpp"

#include <algorithm>

namespace gleaner {

namespace {

enum class Slot { Husband, Wife, Either };

Slot slotOf(const std::string& sex) {
    if (sex == "M") return Slot::Husband;
    if (sex == "F") return Slot::Wife;
    return Slot::Either;
}

// Puts the person into the couple's slot its sex gives, or the other one when that is taken
// (two of one sex, or a sex not given); false when both are taken.
bool seat(RunFamily& family, int person, Slot slot) {
    const bool husbandFirst = slot != Slot::Wife;
    int& first = husbandFirst ? family.husband : family.wife;
    int& second = husbandFirst ? family.wife : family.husband;
    if (first == 0) {
        first = person;
        return true;
    }
    if (second == 0) {
        second = person;
        return true;
    }
    return false;
}

}  // namespace

PlannedFiling RunFamilies::planFiling(const Relation& relation, const std::string& sex,
                                      long long nextFamilyNumber) const {
    if (!relation.declared()) return {};
    if (relation.person < 1 || relation.person >= nextIndex())
        return {{}, "  The relation names nobody filed in this run"};
    const RunPerson& other = person(relation.person);
    const int self = nextIndex();
    FamilyPlan plan;
    auto makeNew = [&] {
        plan.index = static_cast<int>(families_.size()) + 1;
        plan.made = true;
        plan.family = RunFamily{};
        plan.family.number = nextFamilyNumber;
    };
    auto join = [&](int index) {
        plan.index = index;
        plan.family = family(index);
    };

    switch (relation.kind) {
    case RelationKind::None: return {};
    case RelationKind::Spouse:
        makeNew();
        seat(plan.family, relation.person,
             slotOf(other.sex) == Slot::Either && slotOf(sex) == Slot::Husband ? Slot::Wife
                                                                               : slotOf(other.sex));
        seat(plan.family, self, slotOf(sex));
        plan.family.marriage = relation.marriage;
        break;
    case RelationKind::Child: {
        int index = relation.family;
        if (index == 0 && other.spouseIn.size() > 1)
            return {
                {},
                "  " + other.name + " has more than one spouse: pick the couple on the list (L)"};
        if (index == 0 && !other.spouseIn.empty()) index = other.spouseIn.front();
        if (index != 0) {
            if (index > static_cast<int>(families_.size()))
                return {{}, "  The relation names no family of this run"};
            join(index);
        } else {
            makeNew();
            seat(plan.family, relation.person, slotOf(other.sex));
        }
        plan.family.children.push_back(self);
        break;
    }
    case RelationKind::Parent:
        if (other.childIn != 0) {
            join(other.childIn);
            if (!seat(plan.family, self, slotOf(sex)))
                return {{}, "  " + other.name + " has a father and a mother in this run already"};
        } else {
            makeNew();
            seat(plan.family, self, slotOf(sex));
            plan.family.children.push_back(relation.person);
        }
        break;
    }
    return {plan, {}};
}

void RunFamilies::addFiled(RunPerson filed, const std::optional<FamilyPlan>& plan,
                           std::int64_t recordEnd, std::int64_t familyEnd) {
    const int self = nextIndex();
    filed.recordEnd = recordEnd;
    if (plan) {
        const RunFamily& f = plan->family;
        if (f.husband == self || f.wife == self) filed.spouseIn.push_back(plan->index);
        if (std::ranges::find(f.children, self) != f.children.end()) filed.childIn = plan->index;
        // The new record holds its links to the family.
        filed.spouseInFiled = filed.spouseIn.size();
        filed.childInFiled = filed.childIn != 0;
    }
    persons_.push_back(std::move(filed));
    if (!plan) return;

    if (plan->made) {
        families_.push_back(plan->family);
        RunFamily& f = families_.back();
        // Written whole right after the person's record.
        f.husbandFiled = f.husband != 0;
        f.wifeFiled = f.wife != 0;
        f.childrenFiled = f.children.size();
        f.recordEnd = familyEnd;
    } else {
        RunFamily& f = families_.at(static_cast<std::size_t>(plan->index - 1));
        const bool husbandFiled = f.husbandFiled, wifeFiled = f.wifeFiled;
        const std::size_t childrenFiled = f.childrenFiled;
        const std::int64_t end = f.recordEnd;
        f = plan->family;
        f.husbandFiled = husbandFiled;
        f.wifeFiled = wifeFiled;
        f.childrenFiled = childrenFiled;
        f.recordEnd = end;
    }
    // The family's other members learn of it; their records were written before.
    const RunFamily& f = families_.at(static_cast<std::size_t>(plan->index - 1));
    for (const int partner : {f.husband, f.wife}) {
        if (partner == 0 || partner == self) continue;
        std::vector<int>& in = persons_.at(static_cast<std::size_t>(partner - 1)).spouseIn;
        if (std::ranges::find(in, plan->index) == in.end()) in.push_back(plan->index);
    }
    for (const int child : f.children)
        if (child != self) persons_.at(static_cast<std::size_t>(child - 1)).childIn = plan->index;
}

std::vector<MissingLinks> RunFamilies::missing() const {
    std::vector<MissingLinks> out;
    for (const RunPerson& p : persons_) {
        MissingLinks links{p.recordEnd, {}};
        for (std::size_t i = p.spouseInFiled; i < p.spouseIn.size(); ++i)
            links.links.push_back({LinkKind::SpouseIn, family(p.spouseIn[i]).number});
        if (p.childIn != 0 && !p.childInFiled)
            links.links.push_back({LinkKind::ChildIn, family(p.childIn).number});
        if (!links.links.empty()) out.push_back(std::move(links));
    }
    for (const RunFamily& f : families_) {
        MissingLinks links{f.recordEnd, {}};
        if (f.husband != 0 && !f.husbandFiled)
            links.links.push_back({LinkKind::Husband, person(f.husband).number});
        if (f.wife != 0 && !f.wifeFiled)
            links.links.push_back({LinkKind::Wife, person(f.wife).number});
        for (std::size_t i = f.childrenFiled; i < f.children.size(); ++i)
            links.links.push_back({LinkKind::Child, person(f.children[i]).number});
        if (!links.links.empty()) out.push_back(std::move(links));
    }
    std::ranges::sort(out, {}, &MissingLinks::recordEnd);
    return out;
}

void RunFamilies::markComplete() {
    for (RunPerson& p : persons_) {
        p.spouseInFiled = p.spouseIn.size();
        p.childInFiled = p.childIn != 0;
    }
    for (RunFamily& f : families_) {
        f.husbandFiled = f.husband != 0;
        f.wifeFiled = f.wife != 0;
        f.childrenFiled = f.children.size();
    }
}

}  // namespace gleaner
