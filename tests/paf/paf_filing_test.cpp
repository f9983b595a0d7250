#include "paf/paf_filing.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/file_error.hpp"
#include "files/record_file.hpp"
#include "paf/filing_journal.hpp"
#include "paf/name_tree_cache.hpp"
#include "paf/paf_error.hpp"
#include "paf/paf_set.hpp"
#include "support/paf_filing_run.hpp"
#include "support/paf_reader.hpp"
#include "support/person_with.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
using testing::PafSet;
using testing::readPafSet;
using testing::TempDir;

using testing::personWith;

const char* const kSetFiles[] = {"INDIV2.DAT", "MARR2.DAT",   "NAME2.DAT",
                                 "NOTES2.DAT", "NAMADD2.DAT", "REPTITL2.DAT"};

// A new set in a scratch directory.
struct NewSet {
    TempDir dir;
    PafFiles files = pafFilesIn("C:\\", dir.path());
    NewSet() { createPafSet(files); }

    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> bytes;
        for (const char* name : kSetFiles) bytes[name] = readWhole(dir / name);
        return bytes;
    }
    // Overwrites bytes of a file from a position counted from 1.
    void patch(const char* name, std::size_t position, const std::string& bytes) const {
        std::fstream file(dir / name, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(position - 1));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string readWhole(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) return {};
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
};

TEST(FilePerson, NamesAndIndividualsOfANewSet) {
    struct NodeAt {
        std::int64_t individual;
        std::size_t position;
        int node;
    };
    struct Case {
        const char* what;
        std::vector<Person> persons;
        int nameCount;
        std::vector<NodeAt> nodes;
        std::vector<std::string> inOrder;
        std::optional<std::string> firstRecord;
    };
    // clang-format off
    const Case cases[] = {
        {"the first name is node 2, the first individual record 2",
         {personWith({{SurName, "Smith"}})}, 2, {{1, 1, 2}}, {"NAME", "Smith"},
         "\x02"s + std::string(91, '\0')},
        {"Smith and SMITH share the node, which keeps the first case",
         {personWith({{SurName, "Smith"}}), personWith({{SurName, "SMITH"}})},
         2, {{1, 1, 2}, {2, 1, 2}}, {"NAME", "Smith"}, std::nullopt},
        {"the same place twice adds one node",
         {personWith({{POB1, "Boston"}, {POB3, "MA"}, {POD1, "BOSTON"}, {POD3, "MA"}})},
         3, {{1, 16, 2}, {1, 20, 3}, {1, 40, 2}, {1, 44, 3}}, {"Boston", "MA", "NAME"}, std::nullopt},
        {"a place equal to a surname shares its node",
         {personWith({{SurName, "Washington"}, {POD1, "washington"}})},
         2, {{1, 1, 2}, {1, 40, 2}}, {"NAME", "Washington"}, std::nullopt},
        {"NAME in any case is the root", {personWith({{Giv1, "name"}})}, 1, {{1, 3, 1}}, {"NAME"},
         std::nullopt},
        {"only a surname and a sex", {personWith({{SurName, "Ng"}, {SEX, "M"}})}, 2, {{1, 1, 2}},
         {"NAME", "Ng"}, "\x02\0\0\0\0\0\0\0\0\0M"s + std::string(81, '\0')},
        {"an empty form is 92 NULs, and counted", {Person{}}, 1, {}, {"NAME"}, std::string(92, '\0')},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewSet set;
        for (std::size_t k = 0; k < c.persons.size(); ++k) {
            EXPECT_EQ(filePerson(set.files, c.persons[k]).individual,
                      static_cast<std::int64_t>(k) + 1);
        }
        const PafSet read = readPafSet(set.dir.path());
        EXPECT_EQ(read.individualCount, static_cast<std::int64_t>(c.persons.size()));
        EXPECT_EQ(read.individuals.size(), (c.persons.size() + 1) * 92);
        EXPECT_EQ(read.nameCount, c.nameCount);
        for (const NodeAt& at : c.nodes)
            EXPECT_EQ(read.node(at.individual, at.position), at.node) << at.position;
        EXPECT_EQ(read.namesInOrder(), c.inOrder);
        if (c.firstRecord) { EXPECT_EQ(read.individual(1), *c.firstRecord); }
        EXPECT_EQ(read.individuals.substr(0, 21), " " + std::to_string(c.persons.size()) +
                                                      std::string(9, ' ') + "0" +
                                                      std::string(9, ' '));
    }
}

TEST(FilePerson, WritesEveryItemAtItsPlace) {
    NewSet set;
    const DateParts birth{1870, 5, 12, 0, DateQualifier::Plain};
    const DateParts death{1750, 2, 3, 1, DateQualifier::About};
    const DateParts seeNotes{0, kSeeNotesMonth, 0, 0, DateQualifier::Plain};
    Person person = personWith({{SurName, "Sur"},
                                {Giv1, "Gone"},
                                {Giv2, "Gtwo"},
                                {Giv3, "Gthree"},
                                {Title, "Rev"},
                                {SEX, "Female"},
                                {DOB, "12 May 1870", birth},
                                {POB1, "Pa"},
                                {POB2, "Pb"},
                                {POB3, "Pc"},
                                {POB4, "Pd"},
                                {DCHR, "See Notes", seeNotes},
                                {DOD, "Abt 3 Feb 1750/51", death},
                                {POD1, "Qa"},
                                {POD2, "Qb"},
                                {POD3, "Qc"},
                                {POD4, "Qd"}});
    person.burialDate = birth;  // DBUR is empty: its parts are not read
    filePerson(set.files, person);

    const std::string expected =
        "\x02\0\x03\0\x04\0\x05\0\x06\0"s
        "F"
        "\x74\xE2\xB2\0"s
        "\x07\0\x08\0\x09\0\x0A\0"s
        "\0\x06\x82\0"s +
        std::string(8, '\0') +
        "\x6D\x61\x0D\x01"
        "\x0B\0\x0C\0\x0D\0\x0E\0"s +
        std::string(4, '\0') + std::string(41, '\0');
    ASSERT_EQ(expected.size(), 92u);
    const PafSet read = readPafSet(set.dir.path());
    EXPECT_EQ(read.individual(1), expected);
    EXPECT_EQ(read.nameCount, 14);
    EXPECT_EQ(read.nameText(2), "Sur");
    EXPECT_EQ(read.nameText(14), "Qd");
}

std::string lines(char letter, int count, std::size_t length) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(length, letter) + "\0"s;
    return text;
}

TEST(FilePerson, NotesGoIntoBlocksAfterTheCount) {
    const std::string shortNote = " " + std::string(40, 'p') + "\0"s;  // 42 characters
    const std::string first = lines('a', 3, 50);                       // 153 characters
    const std::string second = lines('b', 2, 60);                      // 122 characters
    struct Case {
        const char* what;
        std::vector<std::string> notes;
        int firstBlock;
        int count;
        std::vector<std::string> records;  // records 5 on
    };
    // clang-format off
    const Case cases[] = {
        {"a short note is block 2", {shortNote}, 2, 2,
         {"\0\0"s + shortNote + std::string(84, '\0'), std::string(128, '\0')}},
        {"a longer note spills into a second block, linked and counted",
         {first, "", "", second}, 2, 3,
         {"\x03\0"s + first.substr(0, 126), first.substr(126) + second.substr(0, 101),
          "\0\0"s + second.substr(101) + std::string(105, '\0'), std::string(128, '\0')}},
        {"later note lines without the first are not filed", {"", "x\0"s, "y\0"s}, 0, 1, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewSet set;
        const std::string before = set.dir.read("NOTES2.DAT");
        filePerson(set.files, personWith({{SurName, "Smith"}}, c.notes));
        const PafSet read = readPafSet(set.dir.path());
        EXPECT_EQ(testing::pafInt16(read.individual(1), 91), c.firstBlock);
        EXPECT_EQ(read.noteCount, c.count);
        EXPECT_EQ(read.notes.size(), (4 + c.records.size()) * 128);
        EXPECT_EQ(read.notes.substr(128, 384), before.substr(128)) << "blocks 0 and 1 stay";
        for (std::size_t r = 0; r < c.records.size(); ++r) {
            EXPECT_EQ(testing::pafRecord(read.notes, 128, 5 + static_cast<std::int64_t>(r)),
                      c.records[r])
                << "record " << 5 + r;
        }
        // The next person's note goes after the blocks counted so far.
        filePerson(set.files, personWith({}, {shortNote}));
        EXPECT_EQ(testing::pafInt16(readPafSet(set.dir.path()).individual(2), 91), c.count + 1);
    }
}

// Counts that another program wrote in a layout of its own: right-aligned in NOTES2.DAT's bytes
// 2-11, followed by NULs in INDIV2.DAT. They read as they are and are written back whole.
TEST(FilePerson, CountsInAnotherLayoutReadAndAreReplacedWhole) {
    NewSet set;
    filePerson(set.files, personWith({{SurName, "Smith"}}, {" first\0"s}));  // 1 person, 2 blocks
    set.patch("NOTES2.DAT", 1, "          2");
    set.patch("INDIV2.DAT", 1, " 1" + std::string(8, '\0'));
    for (int filing = 2; filing <= 3; ++filing) {
        SCOPED_TRACE(filing);
        filePerson(set.files, personWith({{SurName, "Jones"}}, {" more\0"s}));
        const PafSet read = readPafSet(set.dir.path());
        EXPECT_EQ(read.individualCount, filing);
        EXPECT_EQ(read.noteCount, filing + 1);
        EXPECT_EQ(read.individuals.substr(0, 10),
                  " " + std::to_string(filing) + std::string(8, ' '));
        EXPECT_EQ(read.notes.substr(0, 11), " " + std::to_string(filing + 1) + std::string(9, ' '));
    }
}

void copySet(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* name : kSetFiles) std::filesystem::copy_file(from / name, to / name);
}

void applyWrites(const PafFiles& files, const std::vector<PafWrite>& writes, std::size_t k) {
    for (std::size_t i = 0; i < k; ++i) {
        RecordFile file(files.of(writes[i].file), writes[i].file.recordLength,
                        RecordFile::Mode::OpenOrCreate);
        file.write(writes[i].update.record, writes[i].update.bytes);
    }
}

// The bytes of the three files a filing writes, and whether a journal is there.
std::map<std::string, std::string> filedBytes(const std::filesystem::path& dir) {
    std::map<std::string, std::string> bytes;
    for (const char* name : kSetFiles) bytes[name] = NewSet::readWhole(dir / name);
    bytes["journal"] = std::filesystem::exists(dir / "GLEANER.JNL") ? "present" : "";
    return bytes;
}

TEST(FilePerson, AStopAfterAnyWriteOrDuringThePlaybackLeavesTheSetAsBefore) {
    NewSet start;
    filePerson(start.files,
               personWith({{SurName, "Smith"}, {Giv1, "John"}, {POB1, "Boston"}}, {"x\0"s}));
    const auto before = filedBytes(start.dir.path());

    // New names below old and new nodes, an old place, a note of two blocks.
    const Person person =
        personWith({{SurName, "Adams"}, {Giv1, "Zed"}, {POB1, "Boston"}, {POD1, "Adamsville"}},
                   {lines('a', 3, 50), "", "", lines('b', 2, 60)});
    const FilingPlan plan = planFiling(start.files, person);
    const std::vector<PafWrite> writes = plan.writes();
    ASSERT_EQ(writes.size(),
              3u + 4u + 1u + 3u + 1u + 1u);  // nodes, blocks, individual, headers, links
    const Journal journal = journalFor(start.files, plan);

    TempDir finalDir;
    copySet(start.dir.path(), finalDir.path());
    filePerson(pafFilesIn("C:\\", finalDir.path()), person);
    const auto after = filedBytes(finalDir.path());
    EXPECT_EQ(readPafSet(finalDir.path()).namesInOrder(),
              (std::vector<std::string>{"Adams", "Adamsville", "Boston", "John", "NAME", "Smith",
                                        "Zed"}));

    for (std::size_t k = 0; k <= writes.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "stopped after " << k << " writes");
        TempDir dir;
        copySet(start.dir.path(), dir.path());
        const PafFiles files = pafFilesIn("C:\\", dir.path());
        writeJournal(files, journal);
        applyWrites(files, writes, k);
        if (k == writes.size()) {
            // Stopped after the commit point, before the journal went: the filing stands and
            // the journal is only removed.
            EXPECT_EQ(playBackJournal(files).outcome, PlayBack::Outcome::Completed);  // J5
            EXPECT_EQ(filedBytes(dir.path()), after);
            continue;
        }

        // The playback itself stopped after each of its writes: then played back again.
        TempDir again;
        copySet(dir.path(), again.path());
        const PafFiles againFiles = pafFilesIn("C:\\", again.path());
        writeJournal(againFiles, journal);
        std::size_t playbackSteps = 0;
        for (const JournalFile& file : journal) playbackSteps += file.regions.size() + 1;
        for (std::size_t j = 0; j <= playbackSteps; ++j) {
            std::size_t done = 0;
            for (const JournalFile& file : journal) {
                const std::filesystem::path path = again / file.name;
                std::string bytes = NewSet::readWhole(path);
                for (const JournalRegion& region : file.regions) {
                    if (done++ < j)
                        bytes.replace(static_cast<std::size_t>(region.offset), region.bytes.size(),
                                      region.bytes);
                }
                if (done++ < j) bytes.resize(static_cast<std::size_t>(file.size));
                testing::writeBytes(path, bytes);
            }
            EXPECT_EQ(playBackJournal(againFiles).outcome, PlayBack::Outcome::Undone);  // J6
            EXPECT_EQ(filedBytes(again.path()), before)
                << "playback stopped after " << j << " steps";
            writeJournal(againFiles, journal);
        }

        EXPECT_EQ(playBackJournal(files).outcome, PlayBack::Outcome::Undone);  // J4
        EXPECT_EQ(filedBytes(dir.path()), before);
        EXPECT_EQ(playBackJournal(files).outcome, PlayBack::Outcome::NoJournal)
            << "the journal is gone";
        // Filing the person again gives the bytes of a filing never cut short.
        filePerson(files, person);
        EXPECT_EQ(filedBytes(dir.path()), after);
    }
}

TEST(FilePerson, AJournalLeftBehindIsPlayedBackBeforeTheNextFiling) {
    NewSet set;
    filePerson(set.files, personWith({{SurName, "Smith"}}));
    const auto before = filedBytes(set.dir.path());
    const Person person = personWith({{SurName, "Adams"}}, {" note\0"s});
    const FilingPlan plan = planFiling(set.files, person);
    writeJournal(set.files, journalFor(set.files, plan));
    applyWrites(set.files, plan.writes(), plan.writes().size() - 1);  // all but the count

    TempDir reference;
    copySet(set.dir.path(), reference.path());
    for (const char* name : kSetFiles) testing::writeBytes(reference / name, before.at(name));
    filePerson(pafFilesIn("C:\\", reference.path()), person);

    const FilingResult result = filePerson(set.files, person);
    EXPECT_EQ(result.playBack.outcome, PlayBack::Outcome::Undone);
    EXPECT_EQ(result.individual, 2);
    EXPECT_EQ(filedBytes(set.dir.path()), filedBytes(reference.path()));
}

TEST(FilingJournal, ADamagedJournalChangesNothing) {
    NewSet set;
    const Journal journal{{"NAME2.DAT", 42, 63, {{0, "ab"}}, {{0, 21, 7}, {42, 21, 8}}, {}},
                          {"INDIV2.DAT", 92, 184, {}, {}, JournalRegion{0, "cd"}}};
    const std::string bytes = journalBytes(journal);
    EXPECT_EQ(parseJournal(bytes), journal);
    for (const std::string& damaged :
         {bytes.substr(0, bytes.size() - 1), "X" + bytes.substr(1),
          bytes.substr(0, 20) + "?" + bytes.substr(21),
          journalBytes({{"OTHER.DAT", 1, 1, {}, {}, {}}}),
          journalBytes({{"NAME2.DAT", 1, 1, {{0, "ab"}}, {}, {}}}),
          journalBytes({{"NAME2.DAT", 1, 21, {}, {{1, 21, 0}}, {}}})}) {
        EXPECT_FALSE(parseJournal(damaged));
    }
    const auto before = set.snapshot();
    set.dir.write("GLEANER.JNL", bytes.substr(0, bytes.size() - 1));
    for (const auto& operation : std::initializer_list<std::function<void()>>{
             [&] { playBackJournal(set.files); },
             [&] {
                 filePerson(set.files, personWith({{SurName, "Adams"}}));
             }}) {
        try {
            operation();
            FAIL() << "accepted a damaged journal";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::SetDamaged) << error.what();
        }
    }
    EXPECT_EQ(set.snapshot(), before);
}

TEST(FilePerson, ADamagedSetGetsNoWrite) {
    const Person person = personWith({{SurName, "Adams"}, {POB1, "Boston"}}, {" note\0"s});
    struct Case {
        const char* what;
        const char* file;
        std::size_t position;
        std::string bytes;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"individual count not a number", "INDIV2.DAT", 1, " 1a", "individual count is not a number"},
        {"individual count beyond the file", "INDIV2.DAT", 1, " 2", "lies beyond the end"},
        {"individual count below the records", "INDIV2.DAT", 1, " 0", "individual count says 0 but the file holds 1"},
        {"name count below the records", "NAME2.DAT", 1, " 1", "name count says 1 but the file holds 2"},
        {"note count below the blocks", "NOTES2.DAT", 1, " 1", "note block count says 1 but the file holds 2"},
        {"name count not a number", "NAME2.DAT", 1, " ?", "name count is not a number"},
        {"name count beyond the file", "NAME2.DAT", 1, " 99", "lies beyond the end"},
        {"root link out of range", "NAME2.DAT", 21 + 20, "\x40\x01", "links to node 320"},
        {"loop in the tree", "NAME2.DAT", 42 + 20, "\x01\0"s, "loop back to node 1"},
        {"note count not a number", "NOTES2.DAT", 1, "    ", "note block count is not a number"},
        {"note count beyond the file", "NOTES2.DAT", 1, " 9", "lies beyond the end"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewSet set;
        filePerson(set.files, personWith({{SurName, "Smith"}}, {" first\0"s}));
        set.patch(c.file, c.position, c.bytes);
        const auto before = set.snapshot();
        try {
            filePerson(set.files, person);
            FAIL() << "filed into a damaged set";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::SetDamaged);
            const std::string message = error.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
        EXPECT_EQ(set.snapshot(), before);
    }
}

TEST(FilePerson, AFullNameTreeOrFullNotesGetNoWrite) {
    NewSet names;
    {
        std::string bytes = " 32767     0         " + std::string(2, '\0') + "NAME" +
                            std::string(13, '\0') + "\x02\0"s;
        for (int n = 2; n <= 32767; ++n) {
            std::string record(21, '\0');
            record.replace(2, 6, "X" + std::to_string(10000 + n));
            if (n < 32767)
                record.replace(19, 2,
                               std::string{static_cast<char>((n + 1) & 0xFF),
                                           static_cast<char>((n + 1) >> 8)});
            bytes += record;
        }
        names.dir.write("NAME2.DAT", bytes);
    }
    NewSet notes;
    const auto notesWithCount = [&](int count) {
        std::string header = " " + std::to_string(count);
        std::filesystem::resize_file(notes.dir / "NOTES2.DAT",
                                     (2 * static_cast<std::uintmax_t>(count) + 2) * 128);
        notes.patch("NOTES2.DAT", 1, header);
    };
    const std::vector<std::string> oneBlock{" short\0"s};
    const std::vector<std::string> twoBlocks{lines('a', 3, 50), "", "", lines('b', 2, 60)};

    struct Case {
        const char* what;
        const NewSet& set;
        int noteCount;  // 0: leave the notes as they are
        Person person;
        const char* message;
    };
    const Case cases[] = {
        {"a new name past node 32767", names, 0, personWith({{SurName, "Young"}}),
         "NAME2.DAT is full"},
        {"a block past 32767", notes, 32767, personWith({{SurName, "Ng"}}, oneBlock),
         "NOTES2.DAT is full"},
        {"a second block past 32767", notes, 32766, personWith({{SurName, "Ng"}}, twoBlocks),
         "NOTES2.DAT is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.noteCount != 0) notesWithCount(c.noteCount);
        const auto before = c.set.snapshot();
        try {
            filePerson(c.set.files, c.person);
            FAIL() << "filed past a limit";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::SetFull);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(c.set.snapshot(), before);
    }

    // What still fits is filed: a name already there, the last block there is.
    filePerson(names.files, personWith({{SurName, "x10500"}}));
    EXPECT_EQ(readPafSet(names.dir.path()).node(1, 1), 500);
    notesWithCount(32766);
    filePerson(notes.files, personWith({{SurName, "Ng"}}, oneBlock));
    const PafSet read = readPafSet(notes.dir.path());
    EXPECT_EQ(testing::pafInt16(read.individual(1), 91), 32767);
    EXPECT_EQ(read.noteCount, 32767);
}

TEST(FilePerson, AMissingFileStopsTheFilingBeforeAnyWrite) {
    NewSet set;
    std::filesystem::remove(set.dir / "NOTES2.DAT");
    const auto before = set.snapshot();
    try {
        filePerson(set.files, personWith({{SurName, "Smith"}}, {" note\0"s}));
        FAIL() << "filed without NOTES2.DAT";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::FileNotFound);
        EXPECT_NE(std::string(error.what()).find("NOTES2.DAT"), std::string::npos);
    }
    EXPECT_EQ(set.snapshot(), before);
    EXPECT_FALSE(set.dir.exists("NOTES2.DAT"));

    // Without notes the notes file is not needed.
    filePerson(set.files, personWith({{SurName, "Smith"}}));
    EXPECT_EQ(set.dir.read("INDIV2.DAT").substr(0, 2), " 1");
}

// The bytes the thread has read so far, by any read call.
long long bytesReadByThisThread() {
    std::ifstream in("/proc/thread-self/io");
    std::string name;
    long long value = 0;
    while (in >> name >> value) {
        if (name == "rchar:") return value;
    }
    return -1;
}

// Steps of a run of filings, taken twice: through one name tree cache, as the program files,
// and each filing reading the set afresh. Both sets must end byte for byte the same.
// The kind of the FileError the operation raises; Other when it raises none.
ErrorKind kindRaised(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const FileError& error) { return error.kind(); }
    return ErrorKind::Other;
}

struct CachedAndFresh {
    NewSet cached, fresh;
    NameTreeCache names;
    CheckedLinks links;

    void file(const Person& person) {
        filePerson(cached.files, person, names, links);
        filePerson(fresh.files, person);
    }
    // Another program's filing: it goes past the cache.
    void fileElsewhere(const Person& person) {
        filePerson(cached.files, person);
        filePerson(fresh.files, person);
    }
    void expectSame() const {
        EXPECT_EQ(cached.snapshot(), fresh.snapshot());
        EXPECT_NO_THROW(readPafSet(cached.dir.path()));
    }
};

TEST(FilePersonCached, ARunOfFilingsReadsTheNameFileOnce) {
    CachedAndFresh run;
    // A set of 8000 names, each the right child of the one before.
    std::string names =
        " 8000      0         " + std::string(2, '\0') + "NAME" + std::string(13, '\0') + "\x02\0"s;
    for (int n = 2; n <= 8000; ++n) {
        std::string record(21, '\0');
        record.replace(2, 6, "X" + std::to_string(10000 + n));
        if (n < 8000)
            record.replace(
                19, 2,
                std::string{static_cast<char>((n + 1) & 0xFF), static_cast<char>((n + 1) >> 8)});
        names += record;
    }
    run.cached.dir.write("NAME2.DAT", names);
    run.fresh.dir.write("NAME2.DAT", names);

    run.file(personWith({{SurName, "Smith"}, {Giv1, "X10500"}}, {" note\0"s}));
    const long long before = bytesReadByThisThread();
    filePerson(run.cached.files,
               personWith({{SurName, "Zed"}, {Giv1, "x12000"}, {POB1, "Boston"}}, {" b\0"s}),
               run.names, run.links);
    const long long read = bytesReadByThisThread() - before;
    EXPECT_LT(read, 1000) << "the second filing read the name tree again";
    filePerson(run.fresh.files,
               personWith({{SurName, "Zed"}, {Giv1, "x12000"}, {POB1, "Boston"}}, {" b\0"s}));
    run.expectSame();
    EXPECT_EQ(readPafSet(run.cached.dir.path()).node(2, 3), 2000);
}

TEST(FilePersonCached, WhatOthersWriteBetweenFilingsIsSeen) {
    CachedAndFresh run;
    run.file(personWith({{SurName, "Smith"}, {Giv1, "John"}}));
    run.fileElsewhere(personWith({{SurName, "Jones"}, {Giv1, "Adam"}}));
    run.file(personWith({{SurName, "Jones"}, {Giv1, "Brown"}}));
    run.expectSame();
    EXPECT_EQ(readPafSet(run.cached.dir.path()).node(3, 1),
              readPafSet(run.cached.dir.path()).node(2, 1));

    // A damaged tree is refused, however well the last filing went.
    run.cached.patch("NAME2.DAT", 42 + 20, "\x01\0"s);  // node 2 links back to the root
    const auto before = run.cached.snapshot();
    EXPECT_EQ(
        kindRaised([&] {
            filePerson(run.cached.files, personWith({{SurName, "Adams"}}), run.names, run.links);
        }),
        ErrorKind::SetDamaged);
    EXPECT_EQ(run.cached.snapshot(), before);
}

TEST(FilePersonCached, NamesOfAFilingThatFailedAreGivenUp) {
    CachedAndFresh run;
    run.file(personWith({{SurName, "Smith"}}));
    // The notes are full: the names are looked up and added in memory, then nothing is filed.
    const auto fullNotes = [](const NewSet& set) {
        std::filesystem::resize_file(set.dir / "NOTES2.DAT", (2 * 32767u + 2) * 128);
        set.patch("NOTES2.DAT", 1, " 32767");
    };
    fullNotes(run.cached);
    fullNotes(run.fresh);
    const Person refused = personWith({{SurName, "Adams"}, {Giv1, "Zed"}}, {" note\0"s});
    EXPECT_EQ(kindRaised([&] { filePerson(run.cached.files, refused, run.names, run.links); }),
              ErrorKind::SetFull);
    EXPECT_EQ(kindRaised([&] { filePerson(run.fresh.files, refused); }), ErrorKind::SetFull);
    run.file(personWith({{SurName, "Zed"}, {Giv1, "Brown"}}));
    run.expectSame();
    EXPECT_EQ(readPafSet(run.cached.dir.path()).node(2, 1), 3);
}

}  // namespace
}  // namespace gleaner
