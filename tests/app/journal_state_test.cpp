// A journal found beside a set is played back only onto the set state its own filing can have
// left (J4 of the journal): an old copy put back, or one from another set, changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/record_file.hpp"
#include "paf/filing_journal.hpp"
#include "paf/paf_filing.hpp"
#include "paf/paf_set.hpp"
#include "paf/set_check.hpp"
#include "support/paf_filing_run.hpp"
#include "support/paf_reader.hpp"
#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;
using testing::readPafSet;
using testing::trimmed;

constexpr const char* kSetFiles[] = {"INDIV2.DAT", "MARR2.DAT",   "NAME2.DAT",
                                     "NOTES2.DAT", "NAMADD2.DAT", "REPTITL2.DAT"};

void copySet(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* name : kSetFiles) std::filesystem::copy_file(from / name, to / name);
}

Person named(const std::string& surname) {
    Person person;
    person.value(SurName) = surname;
    person.value(SEX) = "M";
    person.note(1).content = " of the parish" + std::string(1, '\0');
    return person;
}

// A filing of the person cut short after its first stage: the journal and the new records are
// on the disk, nothing counts them yet. Returns the journal's bytes.
std::string cutShortFiling(const std::filesystem::path& dir, const std::string& surname) {
    const PafFiles files = pafFilesIn("C:\\", dir);
    const FilingPlan plan = planFiling(files, named(surname));
    writeJournal(files, journalFor(files, plan), SyncWrites::No);
    for (const PafWrite& write : plan.stages.front()) {
        RecordFile(files.of(write.file), write.file.recordLength, RecordFile::Mode::OpenOrCreate)
            .write(write.update.record, write.update.bytes);
    }
    return testing::readBytes(dir / "GLEANER.JNL");
}

// The program started on the set in its scratch directory; the surnames filed, then Esc.
void runFiling(ProgramRun& run, const std::vector<std::string>& surnames) {
    run.dir.write("a.txt", "Parish register\r\n");
    run.startWith("a.txt", '1');
    run.console.type("C:");
    run.console.press(kEnter);
    run.console.press(charKey(' '));  // takes away a notice on row 12
    for (const std::string& surname : surnames) {
        run.typeInto(SurName, surname);
        run.console.press({charKey('F'), charKey('M')});
    }
    run.console.press(kEsc);
    run.run();
    ASSERT_TRUE(run.ended);
}

// The row-12 notice of the run's start, read before any key.
std::string startNotice(const std::filesystem::path& setFrom, const std::string& journal) {
    ProgramRun run;
    copySet(setFrom, run.dir.path());
    run.dir.write("GLEANER.JNL", journal);
    run.dir.write("a.txt", "Parish register\r\n");
    run.startWith("a.txt", '1');
    run.console.type("C:");
    run.console.press(kEnter);
    run.run();
    return trimmed(run.row(12));
}

TEST(JournalState, AnOldJournalPutBackAfterThreeFilingsChangesNothing) {
    testing::TempDir set;
    createPafSet(pafFilesIn("C:\\", set.path()));
    filePerson(pafFilesIn("C:\\", set.path()), named("Smith"));
    const std::string saved = cutShortFiling(set.path(), "Adams");

    // The next run undoes the filing cut short and files three persons.
    ProgramRun second;
    copySet(set.path(), second.dir.path());
    second.dir.write("GLEANER.JNL", saved);
    runFiling(second, {"Brown", "Clark", "Dodds"});
    ASSERT_EQ(readPafSet(second.dir.path()).individualCount, 4);

    // The saved journal put back: the next run keeps the three persons and the journal aside.
    ProgramRun third;
    copySet(second.dir.path(), third.dir.path());
    third.dir.write("GLEANER.JNL", saved);
    runFiling(third, {});
    EXPECT_EQ(readPafSet(third.dir.path()).individualCount, 4);
    for (const char* name : kSetFiles)
        EXPECT_EQ(third.dir.read(name), second.dir.read(name)) << name;
    EXPECT_EQ(checkPafSet(third.dir.path()).health, SetHealth::Sound);
    EXPECT_FALSE(third.dir.exists("GLEANER.JNL"));
    EXPECT_EQ(third.dir.read("GLEANER.J01"), saved);

    EXPECT_EQ(startNotice(second.dir.path(), saved),
              "  GLEANER.JNL does not belong to the set as it is: it is kept as GLEANER.J01");
}

TEST(JournalState, AJournalFromAnotherSetChangesNothing) {
    testing::TempDir other;
    createPafSet(pafFilesIn("C:\\", other.path()));
    for (const char* surname :
         {"Ames", "Bird", "Cole", "Dean", "Eyre", "Ford", "Gale", "Hart", "Ives", "Judd"}) {
        filePerson(pafFilesIn("C:\\", other.path()), named(surname));
    }
    const std::string foreign = cutShortFiling(other.path(), "Kemp");

    ProgramRun run;
    createPafSet(pafFilesIn("C:\\", run.dir.path()));
    for (const char* surname :
         {"Lamb", "Moss", "Nash", "Owen", "Pike", "Quin", "Reed", "Shaw", "Tait", "Upton"}) {
        filePerson(pafFilesIn("C:\\", run.dir.path()), named(surname));
    }
    testing::TempDir before;
    copySet(run.dir.path(), before.path());
    run.dir.write("GLEANER.JNL", foreign);
    runFiling(run, {"Vane"});
    const testing::PafSet set = readPafSet(run.dir.path());
    ASSERT_EQ(set.individualCount, 11);
    EXPECT_EQ(set.name(1, testing::PafSet::kNamePositions[0]), "Lamb");
    EXPECT_EQ(set.name(11, testing::PafSet::kNamePositions[0]), "Vane");
    EXPECT_EQ(checkPafSet(run.dir.path()).health, SetHealth::Sound);
    EXPECT_EQ(run.dir.read("GLEANER.J01"), foreign);
}

}  // namespace
}  // namespace gleaner
