#include <gtest/gtest.h>

#include <string>

#include "app/person_list.hpp"
#include "support/gedcom_run.hpp"
#include "support/screen_text.hpp"

namespace gleaner {
namespace {

using testing::FilingRun;
using testing::rowWith;

void file(FilingRun& run, const std::string& surname, std::initializer_list<Key> before = {}) {
    run.console.press(before);
    run.typeInto(SurName, surname);
    run.console.press({charKey('F'), charKey('M')});
}

// 25 persons filed, the last a child of the 24th, and a person on the form not filed yet.
void fileTwentyFive(FilingRun& run) {
    for (int i = 1; i <= 24; ++i) file(run, "P" + std::to_string(i));
    file(run, "Child", {charKey('+')});
    run.console.press({kPgDn, kDown});
    run.typeInto(Giv1, "Unfiled");
    run.console.press({kDown});
}

TEST(PersonList, PagesAsTheTextWindowPages) {
    FilingRun run;
    fileTwentyFive(run);
    run.console.press(charKey('L'));
    run.run();
    // The bar starts on the last person filed, on the second page.
    EXPECT_NE(run.row(1).find("PERSONS FILED IN THIS RUN"), std::string::npos);
    EXPECT_NE(run.row(3).find("#21 P21"), std::string::npos);
    EXPECT_NE(run.row(7).find("#25 CHILD"), std::string::npos);
    EXPECT_EQ(run.screen().cell(7, 2).colours, kReverse);
    EXPECT_NE(run.row(9).find("Families:"), std::string::npos);
    EXPECT_NE(run.row(10).find("F1  #24 P24"), std::string::npos);
    EXPECT_NE(run.row(11).find("      #25 CHILD"), std::string::npos);
    EXPECT_NE(run.row(24).find("Page 2 of 2"), std::string::npos);

    FilingRun back;
    fileTwentyFive(back);
    back.console.press({charKey('L'), kPgUp});
    back.run();
    EXPECT_NE(back.row(3).find("#1 P1 "), std::string::npos);
    EXPECT_NE(back.row(24).find("Page 1 of 2"), std::string::npos);
}

TEST(PersonList, EscGoesBackToTheTextAsItWas) {
    FilingRun run;
    fileTwentyFive(run);
    run.run();
    const Screen before = run.screen();
    run.console.press({charKey('L'), kPgUp, kDown, kEsc});
    run.resume(Step{StepId::TextKeyLoop});
    for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(run.row(r), rowText(before, r)) << r;
    EXPECT_EQ(run.screen().cursorRow(), before.cursorRow());
    EXPECT_EQ(run.screen().cursorColumn(), before.cursorColumn());
    EXPECT_EQ(run.app.form.person.value(Giv1), "Unfiled");
}

TEST(PersonList, APickedRowTakesTheRelation) {
    FilingRun run;
    file(run, "Harlan");
    file(run, "Moore");
    run.console.press({charKey('L'), kUp, charKey('=')});
    run.run();
    EXPECT_EQ(run.app.form.relation.kind, RelationKind::Spouse);
    EXPECT_EQ(run.app.form.relation.person, 1);
    EXPECT_TRUE(run.row(12).starts_with(" Spouse of #1 HARLAN"));
    EXPECT_EQ(rowWith(run, "PERSONS FILED"), 0);
}

TEST(PersonList, RowsShowPersonsThenCouplesWithTheirChildren) {
    RunFamilies run;
    auto person = [](long long number, std::string name, std::string sex, std::string born,
                     std::string died) {
        RunPerson p;
        p.number = number;
        p.name = std::move(name);
        p.sex = std::move(sex);
        p.born = std::move(born);
        p.died = std::move(died);
        return p;
    };
    run.addFiled(person(1, "Thomas HARLAN", "M", "1800", "1870"), std::nullopt, 10, 10);
    Relation spouse;
    spouse.kind = RelationKind::Spouse;
    spouse.person = 1;
    run.addFiled(person(2, "Abigail CRANE", "F", "", ""), run.planFiling(spouse, "F", 1).family, 20,
                 30);
    const std::vector<PersonListRow> rows = personListRows(run);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].text.substr(0, 15), " #1 Thomas HARL");
    EXPECT_NE(rows[0].text.find("M  1800-1870"), std::string::npos);
    EXPECT_EQ(rows[4].text, " F1  #1 Thomas HARLAN  &  #2 Abigail CRANE");
    EXPECT_EQ(rows[4].family, 1);
}

}  // namespace
}  // namespace gleaner
