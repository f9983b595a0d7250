// The character set of GEDCOM records: UTF-8 for a new file, the file's own set for an append.
#include "gedcom/gedcom_charset.hpp"

#include <gtest/gtest.h>

#include "gedcom/gedcom_file.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using testing::TempDir;

TEST(GedcomCharset, AnExistingFileKeepsItsOwnSet) {
    struct Case {
        const char* what;
        std::string file;
        GedcomCharset charset;
        bool addDeclaration;
    };
    const Case cases[] = {
        {"declares UTF-8", "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME /M\xC3\xBCLLER/\r\n",
         GedcomCharset::Utf8, false},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "0 HEAD\r\n0 TRLR\r\n",
         GedcomCharset::Utf8, false},
        {"no declaration, ASCII only", "0 HEAD\r\n1 SOUR X\r\n0 @I1@ INDI\r\n0 TRLR\r\n",
         GedcomCharset::Utf8, true},
        {"declares ANSI", "0 HEAD\n1 char ansi\n0 TRLR\n", GedcomCharset::Ansi, false},
        {"declares ASCII", "0 HEAD\r\n1 SOUR X\r\n1 CHAR ASCII\r\n", GedcomCharset::Ascii, false},
        {"declares another set", "0 HEAD\r\n1 CHAR ANSEL\r\n0 TRLR\r\n", GedcomCharset::Pc, false},
        {"bytes above 127, no declaration", "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME /M\x9aLLER/\r\n",
         GedcomCharset::Pc, false},
        {"a CHAR line outside the header is no declaration",
         "0 HEAD\r\n0 @N1@ NOTE\r\n1 CHAR ANSI\r\n0 TRLR\r\n", GedcomCharset::Utf8, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("OLD.GED", c.file);
        const AppendCharset found = appendCharsetOf(dir / "OLD.GED");
        EXPECT_EQ(found.charset, c.charset) << c.what;
        EXPECT_EQ(found.addDeclaration, c.addDeclaration) << c.what;
    }
}

TEST(GedcomCharset, RecordsAreWrittenInTheFilesSet) {
    Person person;
    person.value(SurName) = "M\u00FCller";
    person.value(POB1) =
        "Qu\u00E9"
        "bec";
    person.value(POB2) = "\u2591\u00DF\u0141";  // a shade, sharp s and Ł
    struct Case {
        GedcomCharset charset;
        const char* name;
        const char* place;
    };
    // clang-format off
    const Case cases[] = {
        {GedcomCharset::Utf8, "/M\xC3\x9CLLER/", "Qu\xC3\xA9" "bec, \xE2\x96\x91\xC3\x9F\xC5\x81, "},
        {GedcomCharset::Ansi, "/M\xDCLLER/", "Qu\xE9" "bec, ?\xDF?, "},
        {GedcomCharset::Ascii, "/M?LLER/", "Qu?bec, ???, "},
        {GedcomCharset::Pc, "/M\x9ALLER/", "Qu\x82" "bec, \xB0\xE1L, "},
    };
    // clang-format on
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("OUT.GED", "0 HEAD\r\n0 TRLR\r\n");
        writeGedcomIndividual(dir / "OUT.GED", person, 1, c.charset);
        EXPECT_EQ(dir.read("OUT.GED"), "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME   " + std::string(c.name) +
                                           "\r\n1 BIRT\r\n2 PLAC " + c.place + "\r\n0 TRLR\r\n")
            << static_cast<int>(c.charset);
    }
}

}  // namespace
}  // namespace gleaner
