#include "paf/set_check.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "paf/filing_journal.hpp"
#include "paf/paf_filing.hpp"
#include "paf/paf_set.hpp"
#include "support/paf_filing_run.hpp"
#include "support/paf_reader.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
using testing::TempDir;

// A set of two persons, the second with a note of two blocks.
struct FiledSet {
    TempDir dir;
    PafFiles files = pafFilesIn("C:\\", dir.path());
    FiledSet() {
        createPafSet(files);
        Person first;
        first.value(SurName) = "Smith";
        first.value(POB1) = "Boston";
        filePerson(files, first);
        Person second;
        second.value(SurName) = "Adams";
        second.value(Giv1) = "Zed";
        second.note(1).content = std::string(150, 'a') + "\0"s;
        second.note(4).content = std::string(120, 'b') + "\0"s;
        filePerson(files, second);
    }
    // Overwrites bytes of a file from a position counted from 1.
    void patch(const char* name, std::size_t position, const std::string& bytes) const {
        std::fstream file(dir / name, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(position - 1));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

bool mentions(const SetCheck& check, const std::string& text) {
    for (const std::string& line : check.lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(CheckPafSet, ASoundSetAndANewOne) {
    FiledSet set;
    const SetCheck check = checkPafSet(set.dir.path());
    EXPECT_EQ(check.health, SetHealth::Sound);
    EXPECT_EQ(check.lines.back(), "The set is sound.");
    EXPECT_TRUE(
        mentions(check, "INDIV2.DAT: the individual count says 2, and the file holds that: sound"));

    TempDir fresh;
    createPafSet(pafFilesIn("C:\\", fresh.path()));
    EXPECT_EQ(checkPafSet(fresh.path()).health, SetHealth::Sound);
}

TEST(CheckPafSet, EachKindOfDamage) {
    // Nodes: 1 NAME, 2 Smith, 3 Boston, 4 Adams, 5 Zed. Records: node n is record n + 1.
    const auto nameRecord = [](int node) { return static_cast<std::size_t>(node) * 21 + 1; };
    const auto individual = [](int k) { return static_cast<std::size_t>(k) * 92 + 1; };
    struct Case {
        const char* what;
        const char* file;
        std::size_t position;
        std::string bytes;
        const char* finding;
    };
    // clang-format off
    const Case cases[] = {
        {"count below the records", "INDIV2.DAT", 1, " 1", "the individual count says 1 but the file holds 92 bytes more"},
        {"count beyond the file", "NAME2.DAT", 1, " 9", "the name count says 9, beyond the end"},
        {"count not a number", "NOTES2.DAT", 1, " x", "the note block count is not a number"},
        {"link out of range", "NAME2.DAT", nameRecord(2), "\x40\x00"s, "node 2 links to node 64, beyond the count"},
        {"a cycle", "NAME2.DAT", nameRecord(5), "\x01\x00"s, "links to node 1, reached before"},
        {"an unreachable node", "NAME2.DAT", nameRecord(2) + 19, "\x00\x00"s, "cannot be reached from the root"},
        {"a duplicate text", "NAME2.DAT", nameRecord(5) + 2, "SMITH"s, "node 5 repeats the text of node 2"},
        {"out of order", "NAME2.DAT", nameRecord(3) + 2, "Zzz\0\0\0"s, "node 3 is out of order"},
        {"an individual beyond the names", "INDIV2.DAT", individual(1), "\x09\x00"s, "points at byte 1 to node 9"},
        {"a note link beyond the notes", "INDIV2.DAT", individual(2) + 90, "\x07\x00"s, "note chain to block 7"},
        {"a note chain that loops", "NOTES2.DAT", 2 * 3 * 128 + 1, "\x02\x00"s, "loops back to block 2"},
        // Individual 1 has no notes; individual 2's chain is blocks 2 and 3.
        {"two individuals share a block", "INDIV2.DAT", individual(1) + 90, "\x02\x00"s,
         "INDIV2.DAT: individual 2 has a note chain to block 2, which is in the note chain of individual 1"},
        {"a chain runs into another's blocks", "INDIV2.DAT", individual(1) + 90, "\x03\x00"s,
         "NOTES2.DAT: block 2, in the note chain of individual 2, links to block 3, which is in the note chain of "
         "individual 1"},
        {"a chain runs into block 1", "NOTES2.DAT", 2 * 3 * 128 + 1, "\x01\x00"s,
         "NOTES2.DAT: block 3, in the note chain of individual 2, links to block 1, the empty block of a new set"},
        {"a chain starts at block 1", "INDIV2.DAT", individual(1) + 90, "\x01\x00"s,
         "INDIV2.DAT: individual 1 has a note chain to block 1, the empty block of a new set"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FiledSet set;
        set.patch(c.file, c.position, c.bytes);
        const SetCheck check = checkPafSet(set.dir.path());
        EXPECT_EQ(check.health, SetHealth::Damaged);
        EXPECT_TRUE(mentions(check, c.finding)) << ::testing::PrintToString(check.lines);
        EXPECT_EQ(check.lines.back(), "The set is damaged.");
    }

    // A count beyond the file, and a link to a node it counts but the file lacks.
    FiledSet set;
    set.patch("NAME2.DAT", 1, " 9");
    set.patch("NAME2.DAT", nameRecord(5) + 19, "\x07\x00"s);
    EXPECT_TRUE(mentions(checkPafSet(set.dir.path()),
                         "node 5 links to node 7, beyond the end of the file"));
}

TEST(CheckPafSet, AJournalIsReportedAndTheSetCheckedAsItWillBe) {
    FiledSet set;
    const std::string before = set.dir.read("NAME2.DAT");
    Person person;
    person.value(SurName) = "Young";
    const FilingPlan plan = planFiling(set.files, person);
    writeJournal(set.files, journalFor(set.files, plan));
    std::string node = plan.writes().front().update.bytes;  // the new node of "Young"
    node.resize(21, '\0');
    set.dir.write("NAME2.DAT", before + node);  // cut short after the new node

    const SetCheck check = checkPafSet(set.dir.path());
    EXPECT_EQ(check.health, SetHealth::Sound);
    EXPECT_TRUE(mentions(check, "GLEANER.JNL: a filing was cut short"));
    EXPECT_EQ(set.dir.read("NAME2.DAT"), before + node) << "nothing is changed";
    EXPECT_TRUE(set.dir.exists("GLEANER.JNL"));

    set.dir.write("GLEANER.JNL", "not a journal");
    EXPECT_EQ(checkPafSet(set.dir.path()).health, SetHealth::Damaged);
}

TEST(CheckPafSet, AJournalOfACompletedFilingIsReportedAndTheFilingKept) {
    FiledSet set;
    Person person;
    person.value(SurName) = "Young";
    const FilingPlan plan = planFiling(set.files, person);
    const Journal journal = journalFor(set.files, plan);
    carryOut(set.files, plan, SyncWrites::No);
    writeJournal(set.files, journal);  // as when removing it failed after the commit point

    const SetCheck check = checkPafSet(set.dir.path());
    EXPECT_EQ(check.health, SetHealth::Sound);
    EXPECT_TRUE(mentions(check, "GLEANER.JNL: left by a filing that completed"));
    EXPECT_EQ(playBackJournal(set.files).outcome, PlayBack::Outcome::Completed);
    EXPECT_FALSE(set.dir.exists("GLEANER.JNL"));
    EXPECT_EQ(testing::readPafSet(set.dir.path()).individualCount, plan.individual);
}

TEST(CheckPafSet, ASetThatCannotBeRead) {
    TempDir empty;
    const SetCheck check = checkPafSet(empty.path());
    EXPECT_EQ(check.health, SetHealth::Unreadable);
    EXPECT_TRUE(mentions(check, "INDIV2.DAT"));
}

}  // namespace
}  // namespace gleaner
