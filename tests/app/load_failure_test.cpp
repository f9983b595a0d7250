// A text that cannot be loaded (the work file cannot be written) ends the run with a plain
// message, and leaves no work file and no output file changed.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/exits.hpp"
#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;

constexpr std::size_t kFileSizeLimit = 64 * 1024;  // the text needs more than twice that

// Runs the program in a child whose files may not grow beyond the limit, as on a disk that
// fills up; the child leaves its exit status and the first two screen rows in SCREEN.
int runWithFullDisk(ProgramRun& run) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kFileSizeLimit, kFileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        run.run();
        std::ofstream(run.dir.path() / "SCREEN") << run.status << '\n'
                                                 << run.row(1) << '\n'
                                                 << run.row(2) << '\n';
        ::_exit(run.ended ? 0 : 9);  // 9: the keys ran out first
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LoadFailure, AFullDiskLeavesNoWorkFileAndNoOutputChanged) {
    struct Case {
        const char* what;
        std::string oldGedcom;  // empty: no such file before the run
        char choice;            // at the existing-file warning
    };
    const Case cases[] = {
        {"a new GEDCOM file", "", 0},
        {"Overwrite of an existing file", "0 HEAD\r\n0 @I1@ INDI\r\n0 TRLR\r\n", 'O'},
        {"Append to an existing file", "0 HEAD\r\n0 @I1@ INDI\r\n0 TRLR\r\n", 'A'},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        run.dir.write("a.txt", testing::numberedLines(3000));
        if (!c.oldGedcom.empty()) run.dir.write("OUT.GED", c.oldGedcom);
        run.startGedcom("a.txt", "", "OUT.GED");
        if (c.choice) run.console.press(charKey(c.choice));
        if (c.choice != 'A') run.console.press({kEnter, kEnter});  // the header's answers
        ASSERT_EQ(runWithFullDisk(run), 0) << c.what;

        const std::string screen = run.dir.read("SCREEN");
        EXPECT_TRUE(screen.starts_with("1\n**  Could not load the text: file too large  ***"))
            << screen;
        EXPECT_NE(screen.find("TXTIN: File too large"), std::string::npos) << screen;
        EXPECT_FALSE(run.dir.exists("TXTIN")) << c.what;
        if (c.oldGedcom.empty())
            EXPECT_FALSE(run.dir.exists("OUT.GED")) << c.what;
        else
            EXPECT_EQ(run.dir.read("OUT.GED"), c.oldGedcom) << c.what;
    }
}

TEST(LoadFailure, APafSetIsLeftAsItWas) {
    ProgramRun made;
    made.dir.write("a.txt", "x\r\n");
    made.startPaf("a.txt");
    made.console.press(kEsc);
    made.run();
    ASSERT_TRUE(made.ended);
    const std::string before = made.dir.read("INDIV2.DAT");

    ProgramRun run;
    std::filesystem::copy(made.dir.path(), run.dir.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    run.dir.write("a.txt", testing::numberedLines(3000));
    run.startWith("a.txt", '1');
    run.console.type("C:");
    run.console.press(kEnter);
    ASSERT_EQ(runWithFullDisk(run), 0) << run.dir.read("SCREEN");
    EXPECT_EQ(run.dir.read("SCREEN").substr(0, 48),
              "1\n**  Could not load the text: file too large  *");
    EXPECT_FALSE(run.dir.exists("TXTIN"));
    EXPECT_EQ(run.dir.read("INDIV2.DAT"), before);
}

TEST(LoadFailure, ASetCreatedInTheRunGoesAgain) {
    ProgramRun run;
    run.dir.write("a.txt", testing::numberedLines(3000));
    run.dir.write("OTHER.TXT", "kept");
    run.startPaf("a.txt");  // no set there: Create
    ASSERT_EQ(runWithFullDisk(run), 0) << run.dir.read("SCREEN");
    EXPECT_EQ(run.dir.read("SCREEN").substr(0, 48),
              "1\n**  Could not load the text: file too large  *");
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "NOTES2.DAT", "NAMADD2.DAT",
                             "REPTITL2.DAT", "TXTIN"})
        EXPECT_FALSE(run.dir.exists(name)) << name;
    EXPECT_EQ(run.dir.read("OTHER.TXT"), "kept");
}

TEST(LoadFailure, TheReasonInPlainWords) {
    struct Case {
        ErrorKind kind;
        const char* words;
    };
    const Case cases[] = {
        {ErrorKind::DiskFull, "Could not load the text: the disk is full"},
        {ErrorKind::DeviceIo, "Could not load the text: the disk reported a read or write error"},
        {ErrorKind::AccessError, "Could not load the text: access to a file or folder was refused"},
    };
    for (const Case& c : cases) {
        const FileError error(c.kind, "TXTIN", "host text", ErrorPlace::LoadText);
        EXPECT_NE(fatalReport(error).find(c.words), std::string::npos) << fatalReport(error);
    }
}

}  // namespace
}  // namespace gleaner
