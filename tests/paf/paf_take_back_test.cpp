#include "paf/paf_take_back.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "paf/paf_set.hpp"
#include "paf/set_check.hpp"
#include "support/paf_filing_run.hpp"
#include "support/person_with.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
using testing::TempDir;

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using testing::personWith;

std::string noteLines(char letter, int count, std::size_t length) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(length, letter) + "\0"s;
    return text;
}

// A set in a scratch directory, with the bytes of every file kept before each filing.
struct RunSet {
    TempDir dir;
    PafFiles files = pafFilesIn("C:\\", dir.path());
    NameTreeCache names;
    CheckedLinks links;
    std::vector<FilingUndo> undos;
    std::vector<std::map<std::string, std::string>> before;  // the set before each filing

    RunSet() { createPafSet(files); }
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> bytes;
        for (const PafFileKind& kind : kPafFileKinds)
            bytes[std::string(kind.name)] = readWhole(dir / kind.name);
        return bytes;
    }
    void file(const Person& person) {
        before.push_back(snapshot());
        undos.push_back(filePerson(files, person, names, links).undo);
    }
    TakeBackResult takeBackLast() {
        TakeBackResult result = takeBackFiling(files, undos.back(), names);
        undos.pop_back();
        return result;
    }
    void expectSound(const std::string& when) const {
        const SetCheck check = checkPafSet(dir.path());
        EXPECT_EQ(check.health, SetHealth::Sound)
            << when << ": " << (check.lines.empty() ? "" : check.lines.front());
    }
};

// Persons of every kind a filing writes: names new to the tree and names already in it (in
// the set before the run and filed earlier in it), all four dates, notes of one and of two
// blocks, and none.
const Person kFiledBefore =
    personWith({{SurName, "Carver"}, {Giv1, "Mary"}, {POB1, "Salem"}}, {" old note\0"s});
const std::vector<Person> kRun = {
    personWith({{SurName, "Smith"},
                {Giv1, "John"},
                {Giv2, "Henry"},
                {Title, "Rev."},
                {SEX, "M"},
                {DOB, " 12 Mar 1850", {1850, 3, 12, 0, DateQualifier::Plain}},
                {DCHR, " 19 Mar 1850", {1850, 3, 19, 0, DateQualifier::Plain}},
                {DOD, "Abt   1900", {1900, 0, 0, 0, DateQualifier::About}},
                {DBUR, "   1900/1901", {1900, 0, 0, 1, DateQualifier::Plain}},
                {POB1, "Boston"},
                {POB3, "MA"},
                {POD1, "Salem"}},
               {" born at home\0"s}),
    personWith({{SurName, "Carver"}, {Giv1, "John"}, {POD1, "Boston"}, {POD4, "USA"}},
               {noteLines('a', 3, 50), "", "", noteLines('b', 2, 60)}),
    personWith({{SurName, "Abbot"}, {Giv1, "Zed"}, {SEX, "F"}}),
};

TEST(TakeBackFiling, EachTakeBackLeavesTheSetAsBeforeItsFiling) {
    for (std::size_t filed = 1; filed <= kRun.size(); ++filed) {
        RunSet set;
        filePerson(set.files, kFiledBefore);  // a person of an earlier run stays
        for (std::size_t k = 0; k < filed; ++k) set.file(kRun[k]);
        for (std::size_t k = filed; k-- > 0;) {
            const std::string when =
                std::to_string(filed) + " filed, taking back filing " + std::to_string(k + 1);
            const TakeBackResult result = set.takeBackLast();
            EXPECT_FALSE(result.changedFile) << when;
            EXPECT_EQ(set.snapshot(), set.before[k]) << when;
            EXPECT_FALSE(std::filesystem::exists(set.files.journal.host)) << when;
            set.expectSound(when);
        }
        // The set takes filings again, and they are the filings of a set never taken back from.
        RunSet fresh;
        filePerson(fresh.files, kFiledBefore);
        for (const Person& person : kRun) {
            set.file(person);
            fresh.file(person);
        }
        EXPECT_EQ(set.snapshot(), fresh.snapshot())
            << filed << " filed: filing again after the take-backs";
    }
}

TEST(TakeBackFiling, IsRefusedWithNothingWrittenWhenTheSetChangedSinceTheFiling) {
    struct Case {
        const char* what;
        const char* file;
        bool grow;  // add a record at the end, else change the filing's last byte
        std::string changed;
    };
    const Case cases[] = {
        {"a record added to INDIV2.DAT", "INDIV2.DAT", true, "INDIV2.DAT"},
        {"the filed individual record changed", "INDIV2.DAT", false, "INDIV2.DAT"},
        {"a name node added", "NAME2.DAT", true, "NAME2.DAT"},
        {"a note block changed", "NOTES2.DAT", false, "NOTES2.DAT"},
    };
    for (const Case& c : cases) {
        RunSet set;
        set.file(kRun[0]);
        set.file(kRun[1]);
        const std::filesystem::path changed = set.dir / c.file;
        {
            std::fstream out(changed, std::ios::binary | std::ios::in | std::ios::out);
            if (c.grow) {
                out.seekp(0, std::ios::end);
                out.write("X", 1);
            } else {
                out.seekp(static_cast<std::streamoff>(std::filesystem::file_size(changed) - 1));
                out.write("X", 1);
            }
        }
        const auto bytes = set.snapshot();
        const TakeBackResult result = set.takeBackLast();
        EXPECT_EQ(result.changedFile, c.changed) << c.what;
        EXPECT_EQ(set.snapshot(), bytes) << c.what << ": nothing is written";
        EXPECT_FALSE(std::filesystem::exists(set.files.journal.host)) << c.what;
    }
}

TEST(TakeBackFiling, ATakeBackCutShortIsPlayedBackToTheSetBeforeIt) {
    RunSet set;
    set.file(kRun[0]);
    set.file(kRun[1]);
    const auto filed = set.snapshot();
    // The take-back's journal is on the disk and some of its writes are made, not the commit.
    const FilingPlan plan = takeBackPlan(set.undos.back());
    writeJournal(set.files, journalFor(set.files, plan));
    for (const PafCut& cut : plan.cuts)
        std::filesystem::resize_file(set.files.of(cut.file).host,
                                     static_cast<std::uintmax_t>(cut.size));
    EXPECT_EQ(playBackJournal(set.files).outcome, PlayBack::Outcome::TakeBackUndone);
    EXPECT_EQ(set.snapshot(), filed);
    set.expectSound("after the playback");
    // The filing can still be taken back.
    EXPECT_FALSE(set.takeBackLast().changedFile);
    EXPECT_EQ(set.snapshot(), set.before[1]);
}

}  // namespace
}  // namespace gleaner
