// Failures the disk reports at chosen moments, and a second copy of the program, against the
// whole program with scripted keys.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "app/paf_setup.hpp"
#include "app/work_lock.hpp"
#include "support/paf_reader.hpp"
#include "support/program_run.hpp"
#include "paf/filing_journal.hpp"
#include "paf/paf_set.hpp"
#include "text/screen_texts.hpp"
#include "support/screen_text.hpp"

namespace {

// One fsync call on a file whose name ends with `suffix` fails with `error`, after `skip` of
// them have passed. The test program's own fsync stands in front of the C library's.
struct SyncFault {
    std::string suffix;
    int skip = 0;
    int error = 0;
};
SyncFault g_syncFault;

bool fdNameEndsWith(int fd, const std::string& suffix) {
    char name[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), name, sizeof name - 1);
    return length > 0 && std::string_view(name, static_cast<std::size_t>(length)).ends_with(suffix);
}

}  // namespace

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (!g_syncFault.suffix.empty() && fdNameEndsWith(fd, g_syncFault.suffix) &&
        g_syncFault.skip-- == 0) {
        errno = g_syncFault.error;
        return -1;
    }
    return real(fd);
}

namespace gleaner {
namespace {

using testing::ProgramRun;
using testing::readPafSet;
using testing::trimmed;

struct FaultGuard {
    FaultGuard(std::string suffix, int skip, int error) {
        g_syncFault = {std::move(suffix), skip, error};
    }
    ~FaultGuard() { g_syncFault = {}; }
};

// The surname typed into the form, then F and M.
void fileSmith(ProgramRun& run) {
    run.console.press(charKey('E'));
    run.console.press(kIns);
    run.console.type("Smith");
    run.console.press(kEnter);
    run.console.press({charKey('F'), charKey('M')});
}

// A set in the scratch directory, and the program started on it.
void startOnSet(ProgramRun& run) {
    createPafSet(pafFilesIn("C:\\", run.dir.path()));
    run.dir.write("a.txt", "Smith\r\n");
    run.startWith("a.txt", '1');
    run.console.type("C:");
    run.console.press(kEnter);
}

TEST(FilingFaults, AFailureAfterTheCountIsWrittenReportsThePersonFiledOnce) {
    ProgramRun run;
    startOnSet(run);
    fileSmith(run);
    {
        // INDIV2.DAT is synced after the new record, and once more after its count is written.
        const FaultGuard fault("INDIV2.DAT", 1, EIO);
        run.run();
    }
    EXPECT_EQ(trimmed(run.row(12)),
              "Filed, but the disk reported an error: C:\\INDIV2.DAT: Input/output error");
    run.console.press(charKey(' '));  // the message goes, the form is cleared
    run.resume(Step{StepId::FilingFailed});
    EXPECT_EQ(run.app.form.person.value(SurName), "");
    EXPECT_EQ(readPafSet(run.dir.path()).individualCount, 1);
    EXPECT_FALSE(run.dir.exists("GLEANER.JNL"));
}

TEST(FilingFaults, AFailureBeforeTheCountIsUndoneAndThePersonKept) {
    ProgramRun run;
    startOnSet(run);
    const std::string individuals = run.dir.read("INDIV2.DAT");
    const std::string names = run.dir.read("NAME2.DAT");
    fileSmith(run);
    {
        const FaultGuard fault("NAME2.DAT", 0, EIO);
        run.run();
    }
    EXPECT_EQ(trimmed(run.row(12)), "Not filed: C:\\NAME2.DAT: Input/output error");
    EXPECT_EQ(run.app.form.person.value(SurName), "Smith");
    EXPECT_EQ(run.dir.read("INDIV2.DAT"), individuals);
    EXPECT_EQ(run.dir.read("NAME2.DAT"), names);
    EXPECT_FALSE(run.dir.exists("GLEANER.JNL"));
}

// The journal of a filing that grows NAME2.DAT, as it is now, by one node of Z.
JournalFile grownByANode(const std::string& names) {
    const auto size = static_cast<std::int64_t>(names.size());
    return {"NAME2.DAT", size, size + 21, {}, {{size, 21, journalChecksum(std::string(21, 'Z'))}},
            {}};
}

TEST(FilingFaults, AJournalLeftBehindIsUndoneAtSetUpAndSaidOnce) {
    ProgramRun run;
    createPafSet(pafFilesIn("C:\\", run.dir.path()));
    const std::string names = run.dir.read("NAME2.DAT");
    // What a filing cut short leaves: NAME2.DAT grown by a node, and the journal.
    run.dir.write("NAME2.DAT", names + std::string(21, 'Z'));
    run.dir.write("GLEANER.JNL", journalBytes({grownByANode(names)}));
    run.dir.write("a.txt", "Smith\r\n");
    run.startWith("a.txt", '1');
    run.console.type("C:");
    run.console.press(kEnter);
    run.run();
    EXPECT_EQ(run.dir.read("NAME2.DAT"), names);
    EXPECT_FALSE(run.dir.exists("GLEANER.JNL"));
    EXPECT_EQ(trimmed(run.row(12)), kUndoneNotice);
    run.console.press(charKey(' '));
    run.resume(Step{StepId::TextKeyLoop});
    EXPECT_EQ(run.row(12).substr(0, 79), std::string(kTextKeyLine)) << "said once";
}

TEST(FilingFaults, AJournalThatCannotBeUndoneAtSetUpAsksAgainNamingTheFileAsTyped) {
    ProgramRun run;
    createPafSet(pafFilesIn("C:\\", run.dir.path()));
    const std::string names = run.dir.read("NAME2.DAT");
    run.dir.write("GLEANER.JNL", journalBytes({grownByANode(names)}));
    run.dir.write("a.txt", "Smith\r\n");
    run.startWith("a.txt", '1');
    run.console.type("C:");
    run.console.press(kEnter);
    {
        const FaultGuard fault("NAME2.DAT", 0, EIO);
        run.run();
    }
    const int message = testing::rowWith(run, "Cannot use ");
    ASSERT_GT(message, 0);
    EXPECT_EQ(trimmed(run.row(message)), "Cannot use C:\\: C:\\NAME2.DAT: Input/output error");
    EXPECT_EQ(trimmed(run.row(message + 1)), "Enter drive:\\path of PAF Data files :");
    EXPECT_TRUE(run.dir.exists("GLEANER.JNL")) << "kept for the next try";
}

TEST(GedcomFaults, AnOverwriteCutShortLeavesTheOldFileWhole) {
    ProgramRun run;
    run.dir.write("a.txt", "x\r\n");
    run.dir.write("OUT.GED", "0 HEAD\r\n0 @I1@ INDI\r\n0 TRLR\r\n");
    run.startGedcom("a.txt", "", "OUT.GED");
    run.console.press(charKey('O'));
    run.console.press({kEnter, kEnter});
    {
        // The new header's file is written but cannot be put on the disk.
        const FaultGuard fault(".TEM", 0, EIO);
        run.run();
    }
    EXPECT_EQ(run.dir.read("OUT.GED"), "0 HEAD\r\n0 @I1@ INDI\r\n0 TRLR\r\n");
    EXPECT_GT(testing::rowWith(run, "Cannot use OUT.GED: "), 0);
    EXPECT_FALSE(run.app.gedcomOutput);
    for (const auto& entry : std::filesystem::directory_iterator(run.dir.path())) {
        EXPECT_NE(entry.path().extension(), ".TEM") << "no temporary file stays";
    }
}

TEST(GedcomFaults, TemporaryFilesOfEarlierRunsAreRemovedAtSetUp) {
    ProgramRun run;
    run.dir.write("a.txt", "x\r\n");
    run.dir.write("OUT.GED", "0 HEAD\n0 TRLR\n");  // LF lines: the append rebuilds the file
    run.dir.write("GED.TEM", "");
    for (int n = 1; n < 100; ++n) run.dir.write("GED" + std::to_string(n) + ".TEM", "");
    run.dir.write("GED999999-abcdef.TEM", "left by a run that is gone");
    run.dir.write("GEDCOM.TEM", "the user's own file");
    run.startGedcom("a.txt", "", "OUT.GED");
    run.console.press(charKey('A'));
    run.run();
    EXPECT_TRUE(run.app.gedcomOutput);
    EXPECT_EQ(run.dir.read("OUT.GED"), "0 HEAD\r\n1 CHAR UTF-8\r\n0 TRLR\r\n");
    int temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(run.dir.path())) {
        temporaries += entry.path().extension() == ".TEM" ? 1 : 0;
    }
    EXPECT_EQ(temporaries, 1);
    EXPECT_EQ(run.dir.read("GEDCOM.TEM"), "the user's own file");
}

// Runs the check in a child process that cannot write where only its owner may: as an
// ordinary user when the tests run as root. True when the check held.
bool holdsWithoutWriteAccess(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ReadOnlyFolders, ThePromptSaysWhichAndWhyAndAsksAgain) {
    // The ordinary user must reach the folder: a checkout inside a private folder would not do.
    testing::TempDir dir(std::filesystem::temp_directory_path());
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    dir.write("a.txt", "x\r\n");
    for (const char* name : {"EMPTY", "SET", "GED"}) std::filesystem::create_directory(dir / name);
    createPafSet(pafFilesIn("C:\\SET", dir.path()));
    dir.write("GED/OUT.GED", "0 HEAD\n0 TRLR\n");  // LF lines: appending rebuilds it
    std::filesystem::permissions(dir / "GED/OUT.GED", std::filesystem::perms::all);
    for (const char* name : {"EMPTY", "SET", "GED"}) {
        std::filesystem::permissions(dir / name, std::filesystem::perms::owner_all |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::group_exec |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
    }
    struct Case {
        const char* what;
        char menu;
        const char* folder;
        const char* message;
        const char* prompt;
        char answer = 0;  // the key pressed at the not-found dialogue
    };
    const Case cases[] = {
        {"no set, and none can be made", '1', "C:\\EMPTY",
         "Cannot use C:\\EMPTY\\: Permission denied", "Enter drive:\\path of PAF Data files :"},
        {"a set of files that cannot be written", '1', "C:\\SET",
         "Cannot use C:\\SET\\: Permission denied", "Enter drive:\\path of PAF Data files :"},
        {"no folder, and none can be made", '1', "C:\\EMPTY\\NEW",
         "Could not create the folder C:\\EMPTY\\NEW\\: Permission denied",
         "Do you want <C>reate them", 'C'},
        {"an LF GEDCOM file in a folder that cannot be written", '2', "GED",
         "Cannot use GED\\OUT.GED: GED*.TEM: Permission denied",
         "Enter drive:\\path of GEDCOM File to save :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool held = holdsWithoutWriteAccess([&] {
            ScriptedConsole console;
            App app(console, dir.path());
            console.press(charKey(' '));
            console.type("a.txt");
            console.press(kEnter);
            console.press(charKey(c.menu));
            console.type(c.folder);
            console.press(kEnter);
            if (c.answer != 0) console.press(charKey(c.answer));
            if (c.menu == '2') {
                console.type("OUT.GED");
                console.press({kEnter, charKey('A')});
            }
            try {
                runProgram(app);
            } catch (const ScriptEnded&) {}
            const Screen& s = console.screen();
            // The message, and below it the prompt waiting again.
            int message = 0;
            for (int r = 1; r <= 25; ++r) {
                if (testing::trimmed(rowText(s, r)) == c.message) message = r;
            }
            const std::string prompt = testing::trimmed(rowText(s, s.cursorRow()));
            return message > 0 && message < s.cursorRow() &&
                   prompt.find(c.prompt) != std::string::npos;
        });
        EXPECT_TRUE(held);
    }
    EXPECT_EQ(dir.read("GED/OUT.GED"), "0 HEAD\n0 TRLR\n");
}

TEST(TwoCopies, TheSecondFindsEveryFileOfTheFirstInUse) {
    ProgramRun first;
    startOnSet(first);
    first.dir.write("OUT.GED", "0 HEAD\r\n");
    first.run();
    ASSERT_TRUE(first.app.pafLock.isOpen());
    const std::string individuals = first.dir.read("INDIV2.DAT");

    // The same set from a second copy: refused at the prompt, which asks again.
    ProgramRun second;
    second.dir.write("a.txt", "x\r\n");
    second.startWith("a.txt", '1');
    // Both scratch directories lie side by side.
    const std::string firstDir = "C:\\..\\" + first.dir.path().filename().string();
    second.console.type(firstDir);
    second.console.press(kEnter);
    second.run();
    EXPECT_GT(testing::rowWith(second, "is in use by another copy of GLEANER"), 0);
    EXPECT_EQ(trimmed(second.row(second.screen().cursorRow())),
              "Enter drive:\\path of PAF Data files :");
    EXPECT_EQ(first.dir.read("INDIV2.DAT"), individuals);

    // A GEDCOM file the first copy holds.
    ProgramRun gedcomFirst;
    gedcomFirst.dir.write("a.txt", "x\r\n");
    gedcomFirst.startGedcom("a.txt", "", "OUT.GED");
    gedcomFirst.console.press({kEnter, kEnter});
    gedcomFirst.run();
    ASSERT_TRUE(gedcomFirst.app.gedcomLock.isOpen());
    const std::string gedcom = gedcomFirst.dir.read("OUT.GED");
    ProgramRun gedcomSecond;
    gedcomSecond.dir.write("a.txt", "x\r\n");
    gedcomSecond.startGedcom("a.txt", "C:\\..\\" + gedcomFirst.dir.path().filename().string(),
                             "OUT.GED");
    gedcomSecond.run();
    EXPECT_GT(testing::rowWith(gedcomSecond, "is in use by another copy of GLEANER"), 0);
    EXPECT_EQ(gedcomFirst.dir.read("OUT.GED"), gedcom);

    // The work folder: the second copy gets no lock and the work file stays as it was.
    testing::TempDir folder;
    auto lock = WorkFolderLock::take(folder / "TXTIN");
    ASSERT_TRUE(lock);
    folder.write("TXTIN", "the first copy's text");
    EXPECT_FALSE(WorkFolderLock::take(folder / "TXTIN"));
    EXPECT_EQ(folder.read("TXTIN"), "the first copy's text");
}

TEST(TwoCopies, AWorkFileNeverLoadedIsNotLeftBehind) {
    testing::TempDir folder;
    { auto lock = WorkFolderLock::take(folder / "TXTIN"); }
    EXPECT_FALSE(folder.exists("TXTIN"));
    folder.write("TXTIN", "a loaded text");
    { auto lock = WorkFolderLock::take(folder / "TXTIN"); }
    EXPECT_EQ(folder.read("TXTIN"), "a loaded text");
}

}  // namespace
}  // namespace gleaner
