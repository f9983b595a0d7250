#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/paf_setup.hpp"
#include "paf/paf_path.hpp"
#include "paf/paf_set.hpp"
#include "support/paf_reader.hpp"
#include "support/program_run.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;
using testing::rowWith;
using testing::trimmed;

const char* const kSetFiles[] = {"INDIV2.DAT", "MARR2.DAT",   "NAME2.DAT",
                                 "NOTES2.DAT", "NAMADD2.DAT", "REPTITL2.DAT"};

// Runs to the PAF path prompt (on row 14, the answer from column 39) and types the answers.
void toPafPrompt(ProgramRun& run, std::initializer_list<std::string_view> answers) {
    run.dir.write("a.txt", "first line\r\n");
    run.startWith("a.txt", '1');
    for (std::string_view answer : answers) {
        run.console.type(answer);
        run.console.press(kEnter);
    }
}

bool onWorkingScreen(const ProgramRun& run) { return run.row(12).substr(0, 79) == kTextKeyLine; }

TEST(PafSetUp, AsksForThePathAndOffersToCreateASet) {
    ProgramRun run;
    toPafPrompt(run, {"", "   ", "C:"});  // empty and blank lines are asked again
    run.run();
    EXPECT_EQ(trimmed(run.row(14)), "Enter drive:\\path of PAF Data files : C:");
    EXPECT_EQ(run.screen().cell(14, 1).colours, kNormal);
    EXPECT_EQ(run.screen().cell(14, 7).colours, kBright);
    EXPECT_EQ(run.screen().cell(14, 19).colours, kNormal);
    EXPECT_EQ(run.screen().cell(14, 39).colours, kBright);
    EXPECT_EQ(trimmed(run.row(15)), "");
    EXPECT_EQ(trimmed(run.row(16)), "Family Records not found in C:\\");
    EXPECT_EQ(run.screen().cell(16, 1).colours, kNormal);
    EXPECT_EQ(run.screen().cell(16, 29).colours, kBright);
    EXPECT_EQ(trimmed(run.row(18)), "Do you want <C>reate them, <R>e-enter, or <Q>uit :");
    for (int column : {14, 29, 44})
        EXPECT_EQ(run.screen().cell(18, column).colours, kBright) << column;
    for (int column : {13, 15, 30, 45})
        EXPECT_EQ(run.screen().cell(18, column).colours, kNormal) << column;
    EXPECT_FALSE(run.dir.exists("INDIV2.DAT")) << "the test leaves nothing behind";
    EXPECT_EQ(run.console.beeps(), 0);
}

TEST(PafSetUp, CreateWritesANewSetAndGoesToTheText) {
    for (char create : {'C', 'c'}) {
        ProgramRun run;
        std::filesystem::create_directory(run.dir / "sub");
        toPafPrompt(run, {"  C:sub"});
        run.console.press({charKey('x'), kDown, charKey('1'), charKey(create)});  // others ignored
        run.run();
        EXPECT_TRUE(onWorkingScreen(run));
        EXPECT_EQ(trimmed(run.row(13)), "first line");
        for (const char* name : kSetFiles)
            EXPECT_TRUE(run.dir.exists(std::string("sub/") + name)) << name;
        const testing::PafSet set = testing::readPafSet(run.dir / "sub");
        EXPECT_EQ(set.individualCount, 0);
        EXPECT_EQ(set.nameCount, 1);
        EXPECT_EQ(run.app.paf.path, "C:\\sub\\");
        EXPECT_EQ(run.app.paf.indivName, "C:\\sub\\INDIV2.DAT");
    }
}

// A folder that does not exist, in one that does, is offered too: C makes it and the set in it.
TEST(PafSetUp, CreateMakesAFolderThatDoesNotExist) {
    ProgramRun offered;
    toPafPrompt(offered, {"C:\\NEW"});
    offered.run();
    EXPECT_EQ(trimmed(offered.row(16)), "Family Records not found in C:\\NEW\\");
    EXPECT_EQ(trimmed(offered.row(17)),
              "The folder does not exist: C creates it and the new set in it");
    EXPECT_EQ(trimmed(offered.row(19)), "Do you want <C>reate them, <R>e-enter, or <Q>uit :");
    EXPECT_FALSE(offered.dir.exists("NEW"));

    ProgramRun run;
    toPafPrompt(run, {"C:\\NEW"});
    run.console.press(charKey('C'));
    run.run();
    EXPECT_TRUE(onWorkingScreen(run));
    for (const char* name : kSetFiles)
        EXPECT_TRUE(run.dir.exists(std::string("NEW/") + name)) << name;
    EXPECT_EQ(testing::readPafSet(run.dir / "NEW").nameCount, 1);
}

// A new set in a new folder that the run gives up (the text cannot be loaded) goes with it.
TEST(PafSetUp, AFolderMadeForASetThatIsGivenUpGoesWithIt) {
    ProgramRun run;
    toPafPrompt(run, {"C:\\NEW"});
    run.console.press(charKey('C'));
    run.run();
    ASSERT_TRUE(run.dir.exists("NEW/INDIV2.DAT"));
    abandonPafSetUp(run.app);
    EXPECT_FALSE(run.dir.exists("NEW"));
}

TEST(PafSetUp, AnExistingSetIsUsedAsItIs) {
    ProgramRun run;
    std::filesystem::create_directory(run.dir / "Paf");
    run.dir.write("Paf/indiv2.dat", "not empty");  // the only file looked at
    toPafPrompt(run, {"paf"});
    run.run();
    EXPECT_TRUE(onWorkingScreen(run));
    EXPECT_EQ(rowWith(run, "Family Records not found"), 0);
    EXPECT_EQ(run.dir.read("Paf/indiv2.dat"), "not empty");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.dir / "Paf"), {}), 1);
    EXPECT_EQ(run.app.paf.path, "paf\\");
}

TEST(PafSetUp, AnEmptyIndividualFileIsNoSet) {
    ProgramRun run;
    run.dir.write("INDIV2.DAT", "");
    run.dir.write("NAME2.DAT", "kept");
    toPafPrompt(run, {"C"});
    run.run();
    EXPECT_EQ(trimmed(run.row(16)), "Family Records not found in C:\\");
    EXPECT_FALSE(run.dir.exists("INDIV2.DAT"));
    EXPECT_EQ(run.dir.read("NAME2.DAT"), "kept");
}

TEST(PafSetUp, ReEnterAsksAgainOnTheSameScreen) {
    for (char reEnter : {'R', 'r'}) {
        ProgramRun run;
        toPafPrompt(run, {"C:\\"});
        run.console.press(charKey(reEnter));
        run.run();
        EXPECT_EQ(trimmed(run.row(16)), "Family Records not found in C:\\");
        EXPECT_EQ(trimmed(run.row(21)), "Enter drive:\\path of PAF Data files :");
        EXPECT_EQ(run.screen().cursorRow(), 21);
        EXPECT_EQ(run.screen().cursorColumn(), 39);
    }
}

TEST(PafSetUp, QuitEndsWithAnEmptyScreenAndNoFiles) {
    for (char quit : {'Q', 'q'}) {
        ProgramRun run;
        toPafPrompt(run, {"C:"});
        run.console.press(charKey(quit));
        run.run();
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0);
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(run.row(r)), "") << r;
        EXPECT_EQ(run.screen().colours(), kNormal);
        EXPECT_EQ(run.screen().windowFirst(), 1);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.dir.path()), {}), 1)
            << "only a.txt";
    }
}

TEST(PafSetUp, ANameTheHostRefusesAsksForThePathAgain) {
    for (const char* typed : {"C:\\NOPE\\DEEP", "a.txt\\sub"}) {
        SCOPED_TRACE(typed);
        ProgramRun run;
        toPafPrompt(run, {typed});
        run.run();
        EXPECT_EQ(rowWith(run, "Family Records not found"), 0);
        // Why, then the prompt again.
        const int message = rowWith(run, "Cannot use ");
        ASSERT_GT(message, 0);
        EXPECT_EQ(run.row(message).find("Cannot use " + normalisePafPath(typed) + ": "), 0u)
            << run.row(message);
        EXPECT_EQ(trimmed(run.row(message + 1)), "Enter drive:\\path of PAF Data files :");
        EXPECT_FALSE(run.ended);
    }
}

TEST(PafSetUp, ACreationErrorReturnsToTheDialogue) {
    ProgramRun run;
    std::filesystem::create_directory(run.dir / "MARR2.DAT");  // cannot be made a file
    toPafPrompt(run, {"C:"});
    run.console.press(charKey('C'));
    run.run();
    EXPECT_EQ(trimmed(run.row(16)), "Family Records not found in C:\\");
    EXPECT_EQ(trimmed(run.row(19)), "Could not create the set in C:\\: MARR2.DAT: Is a directory");
    EXPECT_EQ(trimmed(run.row(21)), "Family Records not found in C:\\");
    EXPECT_EQ(trimmed(run.row(23)), "Do you want <C>reate them, <R>e-enter, or <Q>uit :");
    // A set is made whole or not at all: nothing of it stays, no temporary file either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.dir.path()), {}), 2)
        << "a.txt and MARR2.DAT";
    EXPECT_FALSE(run.ended);
}

}  // namespace
}  // namespace gleaner
