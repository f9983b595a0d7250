#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/run_families.hpp"

namespace gleaner {
namespace {

// Files persons into a run as the GEDCOM filing does: each record ends 100 bytes after the
// one before, and a family made with a person is written right after it.
struct Filings {
    RunFamilies run;
    std::int64_t end = 0;
    std::string refused;

    // Files the person with the relation (to the run's person `to`, or the family `family`).
    void file(const std::string& sex, RelationKind kind = RelationKind::None, int to = 0,
              int family = 0) {
        Relation relation;
        relation.kind = kind;
        relation.person = to;
        relation.family = family;
        const PlannedFiling planned =
            run.planFiling(relation, sex, static_cast<long long>(run.families().size()) + 1);
        refused = planned.refusal;
        if (!refused.empty()) return;
        RunPerson person;
        person.number = run.nextIndex();
        person.name = "P" + std::to_string(person.number);
        person.sex = sex;
        end += 100;
        const std::int64_t personEnd = end;
        if (planned.family && planned.family->made) end += 100;
        run.addFiled(person, planned.family, personEnd, end);
    }
    const RunFamily& family(int f) const { return run.family(f); }
};

TEST(RunFamilies, EachRelationMakesOrJoinsItsFamily) {
    Filings r;
    r.file("M");                           // 1
    r.file("F", RelationKind::Spouse, 1);  // 2: F1 = 1 & 2
    r.file("F", RelationKind::Child, 2);   // 3: joins F1
    r.file("M", RelationKind::Child, 1);   // 4: joins F1 too
    r.file("M", RelationKind::Parent, 1);  // 5: father of 1, F2 made with 1 as its child
    r.file("F", RelationKind::Parent, 1);  // 6: mother of 1, joins F2
    ASSERT_EQ(r.run.families().size(), 2u);
    const RunFamily& f1 = r.family(1);
    EXPECT_EQ(f1.husband, 1);
    EXPECT_EQ(f1.wife, 2);
    EXPECT_EQ(f1.children, (std::vector<int>{3, 4}));
    const RunFamily& f2 = r.family(2);
    EXPECT_EQ(f2.husband, 5);
    EXPECT_EQ(f2.wife, 6);
    EXPECT_EQ(f2.children, (std::vector<int>{1}));
    EXPECT_EQ(r.run.person(1).spouseIn, (std::vector<int>{1}));
    EXPECT_EQ(r.run.person(1).childIn, 2);
    EXPECT_EQ(r.run.person(4).childIn, 1);
}

TEST(RunFamilies, OneParentASecondSpouseAndACoupleOfOneSex) {
    Filings r;
    r.file("F");                          // 1
    r.file("F", RelationKind::Child, 1);  // 2: F1 with 1 alone as its mother
    EXPECT_EQ(r.family(1).wife, 1);
    EXPECT_EQ(r.family(1).husband, 0);
    EXPECT_EQ(r.family(1).children, (std::vector<int>{2}));

    r.file("F", RelationKind::Spouse, 1);  // 3: F2, two women
    EXPECT_EQ(r.family(2).wife, 1);
    EXPECT_EQ(r.family(2).husband, 3);
    r.file("M", RelationKind::Spouse, 1);  // 4: F3, a second spouse
    EXPECT_EQ(r.run.person(1).spouseIn, (std::vector<int>{1, 2, 3}));

    // With more than one couple the child's family must be picked.
    r.file("M", RelationKind::Child, 1);
    EXPECT_NE(r.refused.find("more than one spouse"), std::string::npos);
    r.file("M", RelationKind::Child, 1, 3);  // 5: child of 1 and 4
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(r.family(3).children, (std::vector<int>{5}));

    // A family with two parents takes no third.
    r.file("M", RelationKind::Parent, 5);
    EXPECT_NE(r.refused.find("a father and a mother"), std::string::npos);
}

TEST(RunFamilies, MissingLinksAreTheOnesWrittenBeforeTheFamily) {
    Filings r;
    r.file("M");                           // 1, ends at 100
    r.file("F", RelationKind::Spouse, 1);  // 2 at 200, F1 at 300: 1 lacks its FAMS
    r.file("F", RelationKind::Child, 1);   // 3 at 400: F1 lacks its CHIL
    r.file("M", RelationKind::Parent, 1);  // 4 at 500, F2 at 600: 1 lacks its FAMC
    const std::vector<MissingLinks> missing = r.run.missing();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].recordEnd, 100);
    EXPECT_EQ(missing[0].links,
              (std::vector<Link>{{LinkKind::SpouseIn, 1}, {LinkKind::ChildIn, 2}}));
    EXPECT_EQ(missing[1].recordEnd, 300);
    EXPECT_EQ(missing[1].links, (std::vector<Link>{{LinkKind::Child, 3}}));
    r.run.markComplete();
    EXPECT_TRUE(r.run.missing().empty());
}

}  // namespace
}  // namespace gleaner
