// Filing refuses a set whose links reach past their counts: such a link points at the record
// the filing would create, and the filing would make the damage look sound.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/paf_filing_run.hpp"
#include "paf/paf_set.hpp"
#include "paf/set_check.hpp"
#include "support/program_run.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
using testing::ProgramRun;

void patch(const std::filesystem::path& file, std::size_t position, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(position - 1));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

constexpr const char* kSetFiles[] = {"INDIV2.DAT", "MARR2.DAT",   "NAME2.DAT",
                                     "NOTES2.DAT", "NAMADD2.DAT", "REPTITL2.DAT"};

std::string setBytes(const testing::TempDir& dir) {
    std::string all;
    for (const char* name : kSetFiles) all += dir.read(name) + "|";
    return all;
}

// Smith of Boston with a note: nodes 1 NAME, 2 Smith, 3 Boston; his note is block 2.
void smithsSet(const testing::TempDir& dir) {
    const PafFiles files = pafFilesIn("C:\\", dir.path());
    createPafSet(files);
    Person smith;
    smith.value(SurName) = "Smith";
    smith.value(POB1) = "Boston";
    smith.note(1).content = " a farmer" + std::string(1, '\0');
    filePerson(files, smith);
}

struct Case {
    const char* what;
    const char* file;
    std::size_t position;
    std::string bytes;
    const char* message;  // row 12
};
const Case kCases[] = {
    {"a name link to the next node", "INDIV2.DAT", 92 + 3, "\x04\x00"s,
     "Not filed: C:\\INDIV2.DAT is damaged: individual 1 links past the name count"},
    {"a note link to the next block", "INDIV2.DAT", 92 + 91, "\x03\x00"s,
     "Not filed: C:\\INDIV2.DAT is damaged: individual 1 links past the note count"},
    {"a note chain to the next block", "NOTES2.DAT", 2 * 256 + 1, "\x03\x00"s,
     "Not filed: C:\\NOTES2.DAT is damaged: individual 1 links past the note count"},
};

TEST(DamagedSet, ALinkPastItsCountIsRefusedWithNothingWritten) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ProgramRun run;
        smithsSet(run.dir);
        patch(run.dir / c.file, c.position, c.bytes);
        const std::string before = setBytes(run.dir);
        run.dir.write("a.txt", "Adams of Salem\r\n");
        run.startWith("a.txt", '1');
        run.console.type("C:");
        run.console.press(kEnter);
        run.typeInto(SurName, "Adams");
        run.typeInto(POB1, "Salem");
        run.console.press({charKey('E'), charKey('N'), kIns});
        run.console.type("a weaver");
        run.console.press({kEnter, charKey('N'), charKey('F'), charKey('F')});
        run.run();
        EXPECT_EQ(testing::trimmed(run.row(12)), c.message);
        EXPECT_EQ(run.app.form.person.value(SurName), "Adams") << "the person stays on the form";
        EXPECT_EQ(setBytes(run.dir), before);
        EXPECT_FALSE(run.dir.exists("GLEANER.JNL"));
        EXPECT_EQ(checkPafSet(run.dir.path()).health, SetHealth::Damaged);
    }
}

// Damage done by another program between two filings of a run is seen as well.
TEST(DamagedSet, DamageBetweenTheFilingsOfARunIsSeen) {
    testing::TempDir dir;
    smithsSet(dir);
    const PafFiles files = pafFilesIn("C:\\", dir.path());
    NameTreeCache names;
    CheckedLinks links;
    Person jones;
    jones.value(SurName) = "Jones";  // node 4
    filePerson(files, jones, names, links);
    patch(dir / "INDIV2.DAT", 92 + 3, "\x05\x00"s);  // Smith's Giv1: the next node
    const std::string before = setBytes(dir);
    Person adams;
    adams.value(SurName) = "Adams";
    EXPECT_THROW(filePerson(files, adams, names, links), FileError);
    EXPECT_EQ(setBytes(dir), before);
}

}  // namespace
}  // namespace gleaner
