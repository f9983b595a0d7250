// The work file stays open for the whole run: deleting or replacing TXTIN behind the program
// changes nothing, and the output gets every person and, for GEDCOM, its trailer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/gedcom_run.hpp"
#include "support/paf_reader.hpp"
#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::trimmed;

// Once the text shows: TXTIN deleted, or replaced by another file; then a person filed and Esc.
void behindTheProgram(testing::ProgramRun& run, bool replace) {
    run.run();  // the keys so far: up to the working screen
    std::filesystem::remove(run.dir / "TXTIN");
    if (replace) run.dir.write("TXTIN", std::string(78 * 3, 'Q'));
    run.typeInto(SurName, "Smith");
    run.console.press({charKey('F'), charKey('M'), kEsc});
    run.resume(Step{StepId::TextKeyLoop});
}

TEST(WorkFileOpen, GedcomFilingAfterTxtinWentAway) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "deleted");
        testing::FilingRun run;
        behindTheProgram(run, replace);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.dir.read("OUT.GED"),
                  testing::kHeader + "0 @I1@ INDI\r\n1 NAME   /SMITH/\r\n1 SEX M\r\n0 TRLR\r\n");
    }
}

TEST(WorkFileOpen, PafFilingAfterTxtinWentAway) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "deleted");
        testing::ProgramRun run;
        run.dir.write("a.txt", testing::numberedLines(30));
        run.startPaf("a.txt");
        run.run();
        std::filesystem::remove(run.dir / "TXTIN");
        if (replace) run.dir.write("TXTIN", std::string(78 * 3, 'Q'));
        run.typeInto(SurName, "Smith");
        run.console.press({charKey('F'), charKey('M')});
        run.resume(Step{StepId::TextKeyLoop});
        EXPECT_EQ(trimmed(run.row(13)), "line 1") << "the text window shows the text loaded";
        run.console.press(kEsc);
        run.resume(Step{StepId::TextKeyLoop});
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(testing::readPafSet(run.dir.path()).individualCount, 1);
    }
}

}  // namespace
}  // namespace gleaner
