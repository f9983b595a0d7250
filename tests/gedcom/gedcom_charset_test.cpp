// The character set of GEDCOM records: UTF-8 for a new file, the file's own set for an append.
#include "gedcom/gedcom_charset.hpp"

#include <gtest/gtest.h>

#include "gedcom/gedcom_append_setup.hpp"
#include "gedcom/gedcom_file.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using testing::TempDir;

// The set an append writes in, as the set-up finds it: the header read at the prompt, a set
// it leaves open by the one read of the whole file once the text has loaded.
ReadyAppend readyForAppend(const TempDir& dir, std::string_view textFile = "a.txt") {
    return readyGedcomAppend(dir / "OLD.GED", declaredCharsetOf(dir / "OLD.GED"), textFile);
}

TEST(GedcomCharset, AnExistingFileKeepsItsOwnSet) {
    struct Case {
        const char* what;
        std::string file;
        GedcomCharset charset;
        bool addDeclaration;
    };
    // Bytes above 127 after the first read block: the declaration has gone out by then.
    const std::string ascii(kAppendBlockSize, 'a');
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
        {"a byte above 127 far after the header",
         "0 HEAD\r\n0 @I1@ INDI\r\n1 NOTE " + ascii + "\r\n1 NOTE \x81\r\n0 TRLR\r\n",
         GedcomCharset::Pc, false},
        {"the same with LF line ends",
         "0 HEAD\n0 @I1@ INDI\n1 NOTE " + ascii + "\n1 NOTE \x81\n0 TRLR\n", GedcomCharset::Pc,
         false},
        {"ASCII only, far", "0 HEAD\r\n0 @I1@ INDI\r\n1 NOTE " + ascii + "\r\n",
         GedcomCharset::Utf8, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("OLD.GED", c.file);
        const ReadyAppend ready = readyForAppend(dir);
        EXPECT_EQ(ready.charset.charset, c.charset) << c.what;
        EXPECT_EQ(ready.charset.addDeclaration, c.addDeclaration) << c.what;
        // The declaration is the last line of the header, and only the line ends change.
        std::string expected = c.file;
        if (c.addDeclaration) expected.insert(expected.find("\n0 ") + 1, "1 CHAR UTF-8\r\n");
        const std::string file = dir.read("OLD.GED");
        auto crLf = [](const std::string& text) {
            std::string out;
            for (char ch : text) {
                if (ch == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
                out += ch;
            }
            if (!out.ends_with("0 TRLR\r\n")) out += "0 TRLR\r\n";
            return out;
        };
        EXPECT_EQ(file, crLf(expected)) << c.what;
    }
}

TEST(GedcomCharset, ATextFileNamedOutsideAsciiIsFoundInItsOwnSet) {
    // The note names the text as the file's set writes it; the PC set writes "Ł" as "L".
    struct Case {
        const char* what;
        std::string note;  // of source S4
        std::string rest;  // of the file
        long long source;
    };
    const Case cases[] = {
        {"PC file", "1 NOTE Text file: \x82L.txt", "1 NOTE \x82\r\n", 4},
        {"UTF-8 file, the UTF-8 name", "1 NOTE Text file: \xC3\xA9\xC5\x81.txt", "", 4},
        {"a file of ASCII bytes cannot hold it", "1 NOTE Text file: L.txt", "", 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const bool declared = std::string_view(c.what).starts_with("UTF-8");
        dir.write("OLD.GED", std::string("0 HEAD\r\n") + (declared ? "1 CHAR UTF-8\r\n" : "") +
                                 "0 @S4@ SOUR\r\n" + c.note + "\r\n" + c.rest + "0 TRLR\r\n");
        const ReadyAppend ready = readyForAppend(dir, "\u00E9\u0141.txt");
        EXPECT_EQ(ready.findings.sourceOfText, c.source) << c.what;
        EXPECT_EQ(ready.findings.highestSource, 4) << c.what;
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
