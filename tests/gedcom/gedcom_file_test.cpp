#include "gedcom/gedcom_file.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_error.hpp"
#include "gedcom/gedcom_individual.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using testing::TempDir;

Person doe() {
    Person person;
    person.value(SurName) = "Doe";
    person.value(Giv1) = "Jane";
    return person;
}

TEST(GedcomFile, HeaderRecord) {
    TempDir dir;
    dir.write("OUT.GED", "old content that goes");
    writeGedcomHeader(dir / "OUT.GED",
                      {"Parish \x1b register", "PAF", "OUT.GED", "03-07-1993", "Tester"});
    EXPECT_EQ(dir.read("OUT.GED"),
              "0 HEAD\r\n1 SOUR Parish   register\r\n1 DEST PAF\r\n1 FILE OUT.GED\r\n1 DATE "
              "03-07-1993\r\n"
              "1 CHAR UTF-8\r\n1 GEDC\r\n2 VERS 5.5.1\r\n2 FORM LINEAGE-LINKED\r\n1 SUBM @U1@\r\n0 "
              "@U1@ SUBM\r\n1 NAME Tester\r\n0 TRLR\r\n");
    // Every typed character is kept.
    writeGedcomHeader(dir / "NEW.GED", {"\u00DEj\u00F3\u00F0r\u00E6knisf\u00E9lags \u00CDslendinga",
                                        "\u0141\u00F3d\u017A", "NEW.GED", "12-31-2024", "Tester"});
    EXPECT_EQ(dir.read("NEW.GED"),
              "0 HEAD\r\n1 SOUR \u00DEj\u00F3\u00F0r\u00E6knisf\u00E9lags \u00CDslendinga\r\n1 "
              "DEST \u0141\u00F3d\u017A\r\n"
              "1 FILE NEW.GED\r\n1 DATE 12-31-2024\r\n1 CHAR UTF-8\r\n1 GEDC\r\n2 VERS 5.5.1\r\n2 "
              "FORM LINEAGE-LINKED\r\n1 SUBM @U1@\r\n0 @U1@ SUBM\r\n1 NAME Tester\r\n0 TRLR\r\n");
}

TEST(GedcomFile, DateIsMonthDayYear) {
    EXPECT_EQ(gedcomDate(1993, 3, 7), "03-07-1993");
    EXPECT_EQ(gedcomDate(2024, 12, 31), "12-31-2024");
    EXPECT_EQ(todaysGedcomDate().size(), 10u);
}

TEST(GedcomFile, RecordsAndTrailerAreAppended) {
    TempDir dir;
    dir.write("OUT.GED", "0 HEAD\r\n");
    writeGedcomIndividual(dir / "OUT.GED", doe(), 1);
    writeGedcomIndividual(dir / "OUT.GED", doe(), 2);
    writeGedcomTrailer(dir / "OUT.GED");
    EXPECT_EQ(dir.read("OUT.GED"), "0 HEAD\r\n" + buildGedcomIndividual(doe(), 1) +
                                       buildGedcomIndividual(doe(), 2) + "0 TRLR\r\n");
}

// A file without the trailer gets its first records at the end, the later ones where the
// trailer stands; a file with one, all where it stands.
TEST(GedcomFile, ATakeBackPutsTheFileBackToItsBytesBeforeTheFiling) {
    for (const std::string start : {"0 HEAD\r\n", "0 HEAD\r\n0 TRLR\r\n"})
        for (int filed = 1; filed <= 3; ++filed) {
            TempDir dir;
            dir.write("OUT.GED", start);
            UniqueFd lock;
            std::vector<std::string> before;
            std::vector<GedcomFilingUndo> undos;
            for (int k = 1; k <= filed; ++k) {
                before.push_back(dir.read("OUT.GED"));
                Person person = doe();
                person.note(1).content =
                    std::string(" note ") + std::string(static_cast<std::size_t>(k), 'x') + '\0';
                undos.push_back(writeGedcomIndividual(dir / "OUT.GED", person, k));
            }
            for (int k = filed; k-- > 0;) {
                const bool atTheEnd = undos[static_cast<std::size_t>(k)].replaced.empty();
                lock.reset();
                EXPECT_TRUE(
                    takeBackGedcomFiling(dir / "OUT.GED", undos[static_cast<std::size_t>(k)], lock))
                    << filed << " filed";
                EXPECT_EQ(lock.isOpen(), !atTheEnd) << "a file made anew takes the lock";
                EXPECT_EQ(dir.read("OUT.GED"), before[static_cast<std::size_t>(k)])
                    << filed << " filed, taking back " << k + 1;
            }
        }
}

TEST(GedcomFile, ATakeBackOfAFilingTheFileNoLongerEndsWithWritesNothing) {
    TempDir dir;
    UniqueFd lock;
    dir.write("OUT.GED", "0 HEAD\r\n");
    const GedcomFilingUndo first = writeGedcomIndividual(dir / "OUT.GED", doe(), 1);
    const GedcomFilingUndo second = writeGedcomIndividual(dir / "OUT.GED", doe(), 2);
    const std::string filed = dir.read("OUT.GED");
    EXPECT_FALSE(takeBackGedcomFiling(dir / "OUT.GED", first, lock))
        << "another filing came after it";
    std::string changed = filed;
    changed[changed.size() - 3] = 'X';  // the same length, other bytes
    dir.write("OUT.GED", changed);
    EXPECT_FALSE(takeBackGedcomFiling(dir / "OUT.GED", second, lock));
    EXPECT_EQ(dir.read("OUT.GED"), changed);
    dir.write("OUT.GED", filed + "0 TRLR\r\n");
    EXPECT_FALSE(takeBackGedcomFiling(dir / "OUT.GED", second, lock));
    EXPECT_EQ(dir.read("OUT.GED"), filed + "0 TRLR\r\n");
}

TEST(GedcomFile, AMissingFileIsNotMadeAfresh) {
    TempDir dir;
    EXPECT_THROW(writeGedcomIndividual(dir / "OUT.GED", doe(), 1), FileError);
    EXPECT_THROW(writeGedcomTrailer(dir / "OUT.GED"), FileError);
    EXPECT_FALSE(dir.exists("OUT.GED"));
}

// The file may grow by a few bytes only, so the record is written in part before the host
// refuses the rest: the file must be cut back to the records it held.
TEST(GedcomFile, ARecordThatDoesNotFitWholeLeavesNothingBehind) {
    TempDir dir;
    const std::string before = "0 HEAD\r\n" + buildGedcomIndividual(doe(), 1);
    dir.write("OUT.GED", before);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size() + 10, before.size() + 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            writeGedcomIndividual(dir / "OUT.GED", doe(), 2);
        } catch (const FileError& error) {
            ::_exit(error.file().find("OUT.GED") != std::string::npos ? 3 : 4);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the write must fail with an error naming the file";
    EXPECT_EQ(dir.read("OUT.GED"), before);
}

}  // namespace
}  // namespace gleaner
