#include <gtest/gtest.h>

#include <string>

#include "support/gedcom_run.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {
namespace {

using testing::FilingRun;
using testing::kHeader;
using testing::ProgramRun;
using testing::trimmed;

// Files a person typed in with that surname and sex, after the keys given (a relation key).
void file(ProgramRun& run, std::string_view surname, char sex,
          std::initializer_list<Key> before = {}) {
    run.console.press(before);
    run.typeInto(SurName, surname);
    run.console.press({charKey('F'), charKey(sex)});
}

TEST(FamilyFiling, ACoupleTheirChildrenAndAParent) {
    FilingRun run;
    file(run, "Harlan", 'M');                 // I1
    file(run, "Moore", 'F', {charKey('=')});  // I2, F1 = I1 & I2
    file(run, "Ann", 'F', {charKey('+')});    // I3, child of I2 and her husband
    // The list picks the husband for the next child: his row is the first.
    file(run, "Ben", 'M', {charKey('L'), kUp, kUp, charKey('+')});          // I4, joins F1
    file(run, "Thomas", 'M', {charKey('L'), kUp, kUp, kUp, charKey('^')});  // I5, F2: father of I1
    run.console.press(kEsc);
    run.run();
    ASSERT_TRUE(run.ended);
    // Each record as filed, and at the end the links the earlier records lacked: I1's FAMS
    // and FAMC, F1's later children.
    EXPECT_EQ(run.dir.read("OUT.GED"),
              kHeader +
                  "0 @I1@ INDI\r\n1 NAME   /HARLAN/\r\n1 SEX M\r\n1 FAMS @F1@\r\n1 FAMC @F2@\r\n"
                  "0 @I2@ INDI\r\n1 NAME   /MOORE/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
                  "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n"
                  "0 @I3@ INDI\r\n1 NAME   /ANN/\r\n1 SEX F\r\n1 FAMC @F1@\r\n"
                  "0 @I4@ INDI\r\n1 NAME   /BEN/\r\n1 SEX M\r\n1 FAMC @F1@\r\n"
                  "0 @I5@ INDI\r\n1 NAME   /THOMAS/\r\n1 SEX M\r\n1 FAMS @F2@\r\n"
                  "0 @F2@ FAM\r\n1 HUSB @I5@\r\n1 CHIL @I1@\r\n"
                  "0 TRLR\r\n");
}

TEST(FamilyFiling, TheFileBeforeTheExitHoldsEveryFamilyWithItsMembers) {
    FilingRun run;
    file(run, "Harlan", 'M');
    file(run, "Moore", 'F', {charKey('=')});
    file(run, "Ann", 'F', {charKey('+')});
    run.run();  // the keys run out: the program is where a kill would find it
    ASSERT_FALSE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"),
              kHeader +
                  "0 @I1@ INDI\r\n1 NAME   /HARLAN/\r\n1 SEX M\r\n"
                  "0 @I2@ INDI\r\n1 NAME   /MOORE/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
                  "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n"
                  "0 @I3@ INDI\r\n1 NAME   /ANN/\r\n1 SEX F\r\n1 FAMC @F1@\r\n0 TRLR\r\n");
}

TEST(FamilyFiling, TheRelationShowsOnRow12UntilDropped) {
    FilingRun run;
    file(run, "Harlan", 'M');
    run.console.press(charKey('='));
    run.run();
    EXPECT_TRUE(run.row(12).starts_with(" Spouse of #1 HARLAN  ")) << run.row(12);
    EXPECT_NE(run.row(12).find("<->drop"), std::string::npos);

    run.console.press(charKey('-'));
    run.resume(Step{StepId::TextKeyLoop});
    EXPECT_EQ(run.row(12), std::string(kTextKeyLine) + " ");
    file(run, "Moore", 'F');
    run.console.press(kEsc);
    run.resume(Step{StepId::TextKeyLoop});
    EXPECT_EQ(run.dir.read("OUT.GED").find("FAM"), std::string::npos);
}

TEST(FamilyFiling, DelClearingTheFormDropsTheRelation) {
    FilingRun run;
    file(run, "Harlan", 'M');
    run.console.press({charKey('='), kDel});
    run.run();
    EXPECT_EQ(run.row(12), std::string(kTextKeyLine) + " ");
    EXPECT_FALSE(run.app.form.relation.declared());
}

TEST(FamilyFiling, ARelationWithNobodyFiledOrInAPafRunIsRefused) {
    FilingRun gedcom;
    gedcom.console.press(charKey('+'));
    gedcom.run();
    EXPECT_NE(gedcom.row(12).find("nobody is yet"), std::string::npos);
    EXPECT_FALSE(gedcom.app.form.relation.declared());

    ProgramRun paf;
    paf.dir.write("a.txt", testing::numberedLines(5));
    paf.startPaf("a.txt");
    file(paf, "Harlan", 'M');
    paf.console.press(charKey('='));
    paf.run();
    EXPECT_NE(paf.row(12).find("PAF sets get no families"), std::string::npos);
    EXPECT_FALSE(paf.app.form.relation.declared());
}

}  // namespace
}  // namespace gleaner

namespace gleaner {
namespace {

TEST(FamilyFiling, ATakeBackTakesTheFamilyBackWithThePerson) {
    testing::FilingRun run;
    file(run, "Harlan", 'M');
    run.run();
    const std::string before = run.dir.read("OUT.GED");
    file(run, "Moore", 'F', {charKey('=')});
    run.console.press({charKey('T'), charKey('T')});
    run.resume(Step{StepId::TextKeyLoop});
    EXPECT_EQ(run.dir.read("OUT.GED"), before);
    EXPECT_EQ(run.app.run.persons().size(), 1u);
    EXPECT_TRUE(run.app.run.families().empty());
    // The relation is on the form again with the person, and filing makes the family anew.
    EXPECT_EQ(run.app.form.relation.kind, RelationKind::Spouse);
    EXPECT_TRUE(run.app.window.keyLine.starts_with(" Spouse of #1 HARLAN"))
        << run.app.window.keyLine;
    run.console.press({kRight, charKey('F'), charKey('F'), kEsc});  // the sex is asked again
    run.resume(Step{StepId::TextKeyLoop});
    ASSERT_TRUE(run.ended);
    const std::string file = run.dir.read("OUT.GED");
    EXPECT_NE(
        file.find("0 @I2@ INDI\r\n1 NAME   /MOORE/\r\n1 SEX F\r\n1 FAMS @F1@\r\n0 @F1@ FAM\r\n"),
        std::string::npos)
        << file;
}

}  // namespace
}  // namespace gleaner
