// Failures the disk reports at chosen moments, and a second copy of the program, against the
// whole program with scripted keys.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "app/work_lock.hpp"
#include "support/paf_reader.hpp"
#include "support/program_run.hpp"
#include "paf/filing_journal.hpp"
#include "paf/paf_set.hpp"
#include "text/screen_texts.hpp"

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
    if (!g_syncFault.suffix.empty() && fdNameEndsWith(fd, g_syncFault.suffix) && g_syncFault.skip-- == 0) {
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
    FaultGuard(std::string suffix, int skip, int error) { g_syncFault = {std::move(suffix), skip, error}; }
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
    EXPECT_EQ(trimmed(run.row(12)), "Filed, but the disk reported an error: C:\\INDIV2.DAT: Input/output error");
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

TEST(FilingFaults, AJournalLeftBehindIsUndoneAtSetUpAndSaidOnce) {
    ProgramRun run;
    createPafSet(pafFilesIn("C:\\", run.dir.path()));
    const std::string names = run.dir.read("NAME2.DAT");
    // What a filing cut short leaves: NAME2.DAT grown by a node, and the journal.
    run.dir.write("NAME2.DAT", names + std::string(21, 'Z'));
    run.dir.write("GLEANER.JNL", journalBytes({{"NAME2.DAT", static_cast<std::int64_t>(names.size()), {}}}));
    run.dir.write("a.txt", "Smith\r\n");
    run.startWith("a.txt", '1');
    run.console.type("C:");
    run.console.press(kEnter);
    run.run();
    EXPECT_EQ(run.dir.read("NAME2.DAT"), names);
    EXPECT_FALSE(run.dir.exists("GLEANER.JNL"));
    EXPECT_EQ(trimmed(run.row(12)), "An interrupted filing was undone: the set is as it was before it.");
    run.console.press(charKey(' '));
    run.resume(Step{StepId::TextKeyLoop});
    EXPECT_EQ(run.row(12).substr(0, 79), std::string(kTextKeyLine)) << "said once";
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
    EXPECT_EQ(trimmed(second.row(second.screen().cursorRow())), "Enter drive:\\path of PAF Data files :");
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
    gedcomSecond.startGedcom("a.txt", "C:\\..\\" + gedcomFirst.dir.path().filename().string(), "OUT.GED");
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
