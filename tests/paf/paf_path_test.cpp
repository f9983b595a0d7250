#include "paf/paf_path.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

TEST(NormalisePafPath, MendsTheTypedPathIntoADirectory) {
    struct Case {
        const char* typed;
        const char* path;
    };
    const Case cases[] = {
        {"C", "C:\\"},
        {"C:", "C:\\"},
        {"C:\\", "C:\\"},
        {"C:\\PAF", "C:\\PAF\\"},
        {"C:PAF", "C:\\PAF\\"},
        {"C:\\PAF\\", "C:\\PAF\\"},
        // Without a drive the backslash is not put in after the second character.
        {"PAFDATA", "PAFDATA\\"},
        {"paf", "paf\\"},
        {"/home/me/paf", "/home/me/paf\\"},
        {"\\PAF", "\\PAF\\"},
        // Only a letter alone is a drive: "." is this folder.
        {".", ".\\"},
        {"..", "..\\"},
        // Leading blanks go first, so the rules see the path itself.
        {"  C:PAF", "C:\\PAF\\"},
        {"   C", "C:\\"},
        {" paf", "paf\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalisePafPath(c.typed), c.path) << '"' << c.typed << '"';
}

TEST(PafFilesIn, NamesAllSixFilesInOneDirectory) {
    testing::TempDir dir;
    std::filesystem::create_directory(dir / "Paf");
    dir.write("Paf/indiv2.dat", "x");
    for (const char* typed : {"C:PAF", "  paf", "C:\\paf\\"}) {
        SCOPED_TRACE(typed);
        const PafFiles files = pafFilesIn(normalisePafPath(typed), dir.path());
        EXPECT_EQ(files.individuals.host, dir / "Paf" / "indiv2.dat")
            << "existing names match in any case";
        EXPECT_EQ(files.names.host, dir / "Paf" / "NAME2.DAT");
        for (const PafFileKind& kind : kPafFileKinds) {
            EXPECT_EQ(files.of(kind).host.parent_path(), dir / "Paf") << kind.name;
            EXPECT_EQ(files.of(kind).shown, normalisePafPath(typed) + std::string(kind.name))
                << "shown as typed";
        }
        EXPECT_EQ(files.journal.host, dir / "Paf" / "GLEANER.JNL");
        EXPECT_EQ(files.journal.shown, normalisePafPath(typed) + "GLEANER.JNL");
    }
}

}  // namespace
}  // namespace gleaner
