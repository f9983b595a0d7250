#include "files/dos_name.hpp"

#include <gtest/gtest.h>

#include "files/file_error.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

namespace fs = std::filesystem;

class HostPathTest : public ::testing::Test {
protected:
    HostPathTest() {
        fs::create_directory(start / "paf");
        testing::writeBytes(start / "paf" / "indiv2.dat", "");
        testing::writeBytes(start / "Notes.txt", "");
    }
    testing::TempDir dir;
    const fs::path& start = dir.path();
};

TEST_F(HostPathTest, MapsDosNamesIntoTheStartDirectory) {
    struct Case {
        const char* dosName;
        fs::path expected;
    };
    const Case cases[] = {
        {"C:\\PAF\\INDIV2.DAT", start / "paf" / "indiv2.dat"},
        {"c:/paf/Indiv2.Dat", start / "paf" / "indiv2.dat"},
        {"C:INDIV2.DAT", start / "INDIV2.DAT"},
        {"C:", start},
        {"C:\\", start},
        {"PAF\\NEW.DAT", start / "paf" / "NEW.DAT"},  // a new name keeps its case
        {"NEWDIR\\NOTES.TXT", start / "NEWDIR" / "NOTES.TXT"},
        {"notes.TXT", start / "Notes.txt"},
        {"paf\\\\indiv2.dat", start / "paf" / "indiv2.dat"},  // doubled separator
        {"PAF\\", start / "paf"},                             // trailing separator
        {"\\PAF/INDIV2.DAT", start / "paf" / "indiv2.dat"},   // the root of the drive
        {" NOTES.TXT", start / " NOTES.TXT"},                 // blanks are part of the name
        {"1:X", start / "1:X"},                               // not a drive letter
    };
    for (const Case& c : cases) { EXPECT_EQ(hostPath(c.dosName, start), c.expected) << c.dosName; }
}

TEST_F(HostPathTest, SlashStartsAnAbsoluteHostPath) {
    const std::string absolute = start.string() + "/PAF/INDIV2.DAT";
    EXPECT_EQ(hostPath(absolute, "/elsewhere"), start / "paf" / "indiv2.dat");
}

TEST_F(HostPathTest, ExactNameWinsOverACaseVariant) {
    testing::writeBytes(start / "data", "");
    testing::writeBytes(start / "DATA", "");
    EXPECT_EQ(hostPath("data", start), start / "data");
    EXPECT_EQ(hostPath("DATA", start), start / "DATA");
    EXPECT_EQ(hostPath("Data", start), start / "DATA");  // the least match, whatever the order
}

TEST_F(HostPathTest, EmptyOrNulNameIsABadFileName) {
    for (std::string_view name : {std::string_view(""), std::string_view("A\0B", 3)}) {
        try {
            hostPath(name, start);
            FAIL() << "no error for a name of " << name.size() << " bytes";
        } catch (const FileError& error) { EXPECT_EQ(error.kind(), ErrorKind::BadFileName); }
    }
}

}  // namespace
}  // namespace gleaner
