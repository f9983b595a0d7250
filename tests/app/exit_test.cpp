#include <gtest/gtest.h>

#include "app/error_trap.hpp"
#include "app/exits.hpp"
#include "support/program_run.hpp"
#include "text/screen_texts.hpp"
#include "support/screen_text.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;
using testing::trimmed;

void expectBlankScreen(const ProgramRun& run) {
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(run.row(r)), "") << "row " << r;
}

TEST(WorkingScreen, StartsWithTheKeyLineAndTheFirstPage) {
    ProgramRun run;
    run.dir.write("a.txt", testing::numberedLines(20));
    run.startPaf("a.txt");
    run.run();
    EXPECT_EQ(run.row(12).substr(0, 79), std::string(kTextKeyLine));
    EXPECT_EQ(run.screen().cell(12, 1).colours, kReverse);
    EXPECT_EQ(run.screen().cell(12, 80).colours, kNormal);
    EXPECT_EQ(trimmed(run.row(13)), "line 1");
    EXPECT_EQ(trimmed(run.row(24)), "line 12");
    EXPECT_EQ(run.screen().cursorRow(), 13);
    EXPECT_EQ(run.screen().windowFirst(), 13);
    EXPECT_EQ(run.screen().windowLast(), 25);
}

TEST(Exits, EscDeletesTheWorkFileAndClearsTheScreen) {
    ProgramRun run;
    run.dir.write("a.txt", testing::numberedLines(20));
    run.startPaf("a.txt");
    run.console.press({kPgDn, kDown, charKey('H'), kEnter, kEsc});
    run.run();
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.dir.exists("TXTIN"));
    expectBlankScreen(run);
    EXPECT_EQ(run.screen().colours(), kNormal);
    EXPECT_EQ(run.screen().cell(12, 1).colours, kNormal);  // the key line's reverse is gone
    EXPECT_EQ(run.screen().windowFirst(), 1);
}

TEST(Exits, AStopLeavesAsEscDoes) {
    ProgramRun run;
    run.dir.write("a.txt", "x\r\n");
    run.startPaf("a.txt");
    run.console.pressStop();
    run.run();
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.dir.exists("TXTIN"));
    expectBlankScreen(run);
}

TEST(Exits, AStopAtAPromptEndsTheProgram) {
    ProgramRun run;
    run.console.press(charKey(' '));
    run.console.pressStop();
    run.run();
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    expectBlankScreen(run);
}

TEST(ErrorTrap, RoutesByPlaceAndKind) {
    struct Case {
        ErrorPlace place;
        ErrorKind kind;
        StepId to;
    };
    const Case cases[] = {
        {ErrorPlace::InputLookup, ErrorKind::DiskFull, StepId::TextNotFound},
        {ErrorPlace::GedcomProbe, ErrorKind::Other, StepId::GedcomSetUp},
        {ErrorPlace::GedcomSetUp, ErrorKind::DiskFull, StepId::GedcomSetUp},
        {ErrorPlace::PafProbe, ErrorKind::DiskFull, StepId::PafSetUp},
        {ErrorPlace::PafProbe, ErrorKind::FileNotFound, StepId::PafSetUp},
        {ErrorPlace::PafSetUp, ErrorKind::AccessError, StepId::PafNotFound},
        {ErrorPlace::PafSetUp, ErrorKind::DiskFull, StepId::ErrorExit},
        {ErrorPlace::PafFiling, ErrorKind::FileNotFound, StepId::FilingFailed},
        {ErrorPlace::PafFiling, ErrorKind::DiskFull, StepId::FilingFailed},
        {ErrorPlace::GedcomWrite, ErrorKind::PathNotFound, StepId::FilingFailed},
        {ErrorPlace::LoadText, ErrorKind::FileNotFound, StepId::ErrorExit},
        {ErrorPlace::Unknown, ErrorKind::Other, StepId::ErrorExit},
    };
    for (const Case& c : cases) {
        ScriptedConsole console;
        App app(console, "/");
        const FileError error(c.kind, "F.DAT", "text", c.place);
        EXPECT_EQ(routeError(app, error).id, c.to) << static_cast<int>(c.place);
    }
}

TEST(ErrorTrap, LastResortShowsThreeLinesInTheActiveWindow) {
    ScriptedConsole console;
    App app(console, "/");
    Screen& s = console.screen();
    s.moveCursor(1, 1);
    s.printText("form stays");
    s.setScrollWindow(13, 25);
    app.fatal = FileError(ErrorKind::DiskFull, "INDIV2.DAT", "No space left on device",
                          ErrorPlace::PafFiling);
    EXPECT_EQ(errorExit(app).id, StepId::End);
    EXPECT_EQ(app.exitStatus, 1);
    EXPECT_EQ(trimmed(rowText(s, 1)), "form stays");
    EXPECT_EQ(trimmed(rowText(s, 13)), std::string(19, ' ') + "**  UNKNOWN ERROR ENCOUNTERED  ***");
    EXPECT_EQ(s.cell(13, 20).colours, kBright);
    EXPECT_EQ(trimmed(rowText(s, 14)), "630");
    EXPECT_EQ(trimmed(rowText(s, 15)), std::string(24, ' ') + " *** RETURNING TO DOS ***");
    EXPECT_EQ(s.colours(), kNormal);
    const std::string report = fatalReport(*app.fatal);
    EXPECT_NE(report.find("630"), std::string::npos);
    EXPECT_NE(report.find("INDIV2.DAT"), std::string::npos);
    EXPECT_NE(report.find("No space left on device"), std::string::npos);
}

TEST(ErrorTrap, AWorkFileThatCannotBeMadeGetsAClearMessage) {
    ProgramRun run;
    run.dir.write("a.txt", "x\r\n");
    std::filesystem::create_directory(run.dir / "TXTIN");
    run.startPaf("a.txt");
    run.run();
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.row(1).find("Could not load the text"), std::string::npos);
    EXPECT_NE(run.row(2).find("TXTIN"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(run.dir / "TXTIN"));
}

}  // namespace
}  // namespace gleaner
