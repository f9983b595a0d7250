#include "paf/paf_set.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/file_error.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
using testing::TempDir;

std::string nul(std::size_t n) { return std::string(n, '\0'); }
std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The header text with a one-digit count: blank, digit, nine blanks, "0", nine blanks.
std::string header(char digit) { return " "s + digit + blanks(9) + "0" + blanks(9); }

TEST(CreatePafSet, WritesExactlyTheBytesOfANewSet) {
    TempDir dir;
    createPafSet(pafFilesIn("C:\\", dir.path()));

    const std::string name2 = header('1') + nul(2) + "NAME" + nul(15);
    const std::string titles = header('1') + " " + nul(10) + std::string(30, 'd') + blanks(30) +
                               nul(84) + "\x01" + nul(3) + "\x01" + nul(3);
    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"INDIV2.DAT", header('0') + nul(71)},
        {"MARR2.DAT", header('0') + nul(7)},
        {"NAME2.DAT", name2},
        {"NOTES2.DAT", header('1') + nul(107) + nul(3 * 128)},
        {"NAMADD2.DAT", header('1') + nul(43) + nul(6 * 64)},
        {"REPTITL2.DAT", titles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = dir.read(c.file);
        EXPECT_EQ(bytes.size(), c.bytes.size());
        EXPECT_EQ(bytes, c.bytes);
    }
    EXPECT_EQ(dir.read("REPTITL2.DAT").size(), 2u * 92u);
}

TEST(CreatePafSet, NeverReplacesASetThatIsThere) {
    TempDir dir;
    dir.write("INDIV2.DAT", std::string(1000, 'x'));
    dir.write("name2.dat", std::string(500, 'y'));
    EXPECT_FALSE(createPafSet(pafFilesIn("C:\\", dir.path())).isOpen());
    EXPECT_EQ(dir.read("INDIV2.DAT"), std::string(1000, 'x'));
    EXPECT_EQ(dir.read("name2.dat"), std::string(500, 'y'));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2)
        << "nothing added";
}

TEST(CreatePafSet, ReplacesWhatACreationCutShortLeft) {
    TempDir dir;
    dir.write("INDIV2.DAT", "");                    // an empty INDIV2.DAT is no set
    dir.write("name2.dat", std::string(500, 'y'));  // found whatever its case
    EXPECT_TRUE(createPafSet(pafFilesIn("C:\\", dir.path())).isOpen());
    EXPECT_EQ(dir.read("INDIV2.DAT"), header('0') + nul(71));
    EXPECT_EQ(dir.read("name2.dat").size(), 42u);
    EXPECT_FALSE(dir.exists("NAME2.DAT"));
}

TEST(PafSetPresent, OnlyANonEmptyIndividualFileCounts) {
    TempDir dir;
    EXPECT_FALSE(pafSetPresent(dir / "INDIV2.DAT"));
    EXPECT_FALSE(dir.exists("INDIV2.DAT")) << "the test leaves nothing behind";

    dir.write("INDIV2.DAT", "");
    EXPECT_FALSE(pafSetPresent(dir / "INDIV2.DAT"));
    EXPECT_FALSE(dir.exists("INDIV2.DAT")) << "an empty file is deleted";

    dir.write("INDIV2.DAT", "x");
    EXPECT_TRUE(pafSetPresent(dir / "INDIV2.DAT"));
    EXPECT_EQ(dir.read("INDIV2.DAT"), "x");
}

TEST(PafSetPresent, AMissingDirectoryIsAProbeError) {
    TempDir dir;
    try {
        pafSetPresent(dir / "missing" / "INDIV2.DAT");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.place(), ErrorPlace::PafProbe);
        EXPECT_EQ(error.kind(), ErrorKind::PathNotFound);
    }
}

}  // namespace
}  // namespace gleaner
