#include <gtest/gtest.h>

#include "support/program_run.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;
using testing::trimmed;

TEST(TitleScreen, ShowsItsLinesAndWaitsForAKey) {
    ProgramRun run;
    run.run();
    EXPECT_EQ(run.row(1).substr(33, 11), "GLEANER.EXE");
    EXPECT_EQ(run.row(2).substr(27, 24), "Version 1.3, 10 Mar 1993");
    EXPECT_EQ(trimmed(run.row(6)),
              "    This program copies data from any ASCII text file and imports them");
    EXPECT_EQ(trimmed(run.row(7)),
              "    into a PAF database, GEDCOM  2.1/2.2, or into an Address File.");
    EXPECT_EQ(trimmed(run.row(9)),
              "    The source file should contain only printable ASCII characters.");
    EXPECT_EQ(trimmed(run.row(12)), "    Press any key to continue");
    EXPECT_EQ(run.screen().cell(1, 34).colours, kNormal);
}

TEST(InputPrompt, PromptColoursAndEcho) {
    ProgramRun run;
    run.console.press(charKey(' '));
    run.console.type("abc");
    run.run();
    EXPECT_EQ(trimmed(run.row(3)), "Enter drive:\\path\\filename of input text file : abc");
    EXPECT_EQ(run.screen().cell(3, 1).colours, kNormal);
    EXPECT_EQ(run.screen().cell(3, 7).colours, kBright);
    EXPECT_EQ(run.screen().cell(3, 28).colours, kNormal);
    EXPECT_EQ(run.screen().cell(3, 49).colours, kBright);  // the typed answer
}

// The text-not-found prompt for names the lookup refuses.
TEST(InputPrompt, NamesThatAreNotFound) {
    struct Case {
        const char* what;
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {"missing file", "nothere.txt", "nothere.txt"},
        {"empty name", "", ""},
        {"missing directory", "nodir\\x.txt", "nodir\\x.txt"},
        {"empty file", "empty.txt", "empty.txt"},
        {"leading blanks go, trailing stay", "   nothere ", "nothere "},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        std::filesystem::create_directory(run.dir / "sub");
        run.dir.write("empty.txt", "");
        run.console.press(charKey(' '));
        run.console.type(c.typed);
        run.console.press(kEnter);
        run.run();
        EXPECT_EQ(trimmed(run.row(5)), trimmed("Text not found in " + c.shown)) << c.what;
        if (!c.shown.empty()) { EXPECT_EQ(run.screen().cell(5, 19).colours, kBright) << c.what; }
        // The prompt's text as the program has always shown it: no ">" after the Q.
        EXPECT_EQ(trimmed(run.row(7)), "<R>e-enter or <Quit :") << c.what;
        EXPECT_EQ(run.screen().cell(7, 2).colours, kBright) << c.what;
        EXPECT_FALSE(run.dir.exists("nothere.txt")) << c.what;
        EXPECT_FALSE(run.dir.exists("TXTIN")) << c.what;
    }
}

TEST(InputPrompt, ReEnterAsksAgainAndQuitEndsAtOnce) {
    for (char reEnter : {'R', 'r'}) {
        ProgramRun run;
        run.console.press({charKey(' '), kEnter, charKey('x'), kDown, charKey(reEnter)});
        run.run();
        EXPECT_EQ(trimmed(run.row(3)), "Enter drive:\\path\\filename of input text file :");
        EXPECT_EQ(trimmed(run.row(5)), "");
    }
    for (char quit : {'Q', 'q'}) {
        ProgramRun run;
        run.console.type(" nothere.txt");
        run.console.press({kEnter, charKey(quit)});
        run.run();
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0);
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(run.row(r)), "");
        EXPECT_TRUE(std::filesystem::is_empty(run.dir.path())) << "no file is created";
    }
}

TEST(InputPrompt, ANameFromTheCommandLineIsTakenAsIfTyped) {
    ProgramRun run;
    run.dir.write("a.txt", "x");
    run.app.namedInput = "a.txt";
    run.console.press(charKey(' '));
    run.run();  // the keys end at the output menu
    EXPECT_EQ(run.app.inputName, "a.txt");
    EXPECT_NE(run.row(2).find("OUTPUT FILE SELECTION"), std::string::npos);

    ProgramRun missing;
    missing.app.namedInput = "nothere.txt";
    missing.console.press({charKey(' '), charKey('r')});
    missing.run();  // after Re-enter the prompt waits for a typed name
    EXPECT_FALSE(missing.app.namedInput);
    EXPECT_EQ(trimmed(missing.row(3)), "Enter drive:\\path\\filename of input text file :");
}

// A folder, typed or named on the command line, is said to be one before the prompt asks again.
TEST(InputPrompt, AFolderIsSaidToBeAFolder) {
    struct Case {
        const char* what;
        std::string typed;
        bool commandLine;
    };
    const Case cases[] = {
        {"typed", "sub", false},
        {"typed with its drive and a backslash", "C:\\sub\\", false},
        {"named on the command line", "sub", true},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        std::filesystem::create_directory(run.dir / "sub");
        run.console.press(charKey(' '));
        if (c.commandLine) {
            run.app.namedInput = c.typed;
        } else {
            run.console.type(c.typed);
            run.console.press(kEnter);
        }
        run.run();
        EXPECT_EQ(trimmed(run.row(5)), c.typed + " is a folder, not a text file") << c.what;
        EXPECT_EQ(run.screen().cell(5, 1).colours, kBright) << c.what;
        EXPECT_EQ(run.screen().cell(5, static_cast<int>(c.typed.size()) + 2).colours, kNormal)
            << c.what;
        EXPECT_EQ(trimmed(run.row(7)), "<R>e-enter or <Quit :") << c.what;
        EXPECT_FALSE(run.dir.exists("TXTIN")) << c.what;
    }
}

TEST(InputPrompt, ANameFromTheCommandLineIsShownAfterThePrompt) {
    ProgramRun run;
    run.app.namedInput = "nothere.txt";
    run.console.press(charKey(' '));
    run.run();
    EXPECT_EQ(trimmed(run.row(3)), "Enter drive:\\path\\filename of input text file : nothere.txt");
    EXPECT_EQ(run.screen().cell(3, 49).colours, kBright);
    EXPECT_EQ(trimmed(run.row(5)), "Text not found in nothere.txt");
}

TEST(InputPrompt, LeadingBlanksAreDroppedForTheLoadToo) {
    ProgramRun run;
    run.dir.write("a.txt", "x");  // one byte is enough
    run.startPaf("   a.txt");
    run.run();
    EXPECT_EQ(run.app.inputName, "a.txt");
    EXPECT_EQ(trimmed(run.row(13)), "x");
    EXPECT_TRUE(run.dir.exists("TXTIN"));
}

TEST(OutputMenu, OnlyOneAndTwoAreChoices) {
    ProgramRun run;
    run.dir.write("a.txt", "x");
    run.console.press(charKey(' '));
    run.console.type("a.txt");
    run.console.press({kEnter, charKey('3'), charKey('4'), charKey('p'), kEnter, kRight});
    run.run();
    EXPECT_EQ(run.row(2).substr(27, 23), " OUTPUT FILE SELECTION ");
    EXPECT_EQ(run.screen().cell(2, 28).colours, kReverse);
    EXPECT_EQ(trimmed(run.row(4)), std::string(19, ' ') + "1> PAF Family Records");
    EXPECT_EQ(run.screen().cell(4, 20).colours, kBright);
    EXPECT_EQ(run.screen().cell(4, 23).colours, kNormal);
    EXPECT_EQ(trimmed(run.row(6)), std::string(19, ' ') + "2> GEDCOM    Format 2.1/2.2");
    EXPECT_EQ(trimmed(run.row(8)), std::string(19, ' ') + "3> Address Book     *Future");
    EXPECT_EQ(trimmed(run.row(10)), std::string(14, ' ') + "Make Selection by Number :");
    EXPECT_EQ(run.screen().cursorRow(), 10);
    EXPECT_EQ(run.console.beeps(), 0);
}

TEST(OutputMenu, OneIsShownAndThePafSetUpGoesOnBelow) {
    ProgramRun run;
    run.dir.write("a.txt", "x");
    run.startWith("a.txt", '1');
    run.run();
    EXPECT_EQ(trimmed(run.row(10)), std::string(14, ' ') + "Make Selection by Number : 1");
    EXPECT_EQ(run.screen().cell(10, 42).colours, kNormal);
    EXPECT_NE(run.row(14).find("Enter drive:\\path of PAF Data files"), std::string::npos);
    EXPECT_EQ(trimmed(run.row(2)).substr(27), " OUTPUT FILE SELECTION");
}

}  // namespace
}  // namespace gleaner
