#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;
using testing::trimmed;
using namespace std::string_literals;

constexpr const char* kToday = "03-07-1993";

std::string header(std::string_view fileName, std::string_view source = "Parish",
                   std::string_view destination = "PAF") {
    return "0 HEAD\r\n1 SOUR " + std::string(source) + "\r\n1 DEST " + std::string(destination) +
           "\r\n1 FILE " + std::string(fileName) + "\r\n1 DATE " + kToday +
           "\r\n"
           "1 CHAR UTF-8\r\n1 GEDC\r\n2 VERS 5.5.1\r\n2 FORM LINEAGE-LINKED\r\n1 SUBM @U1@\r\n0 "
           "@U1@ SUBM\r\n1 NAME Tester\r\n";
}

// A run with an input text and a fixed date for the header.
struct GedcomRun : ProgramRun {
    GedcomRun() {
        dir.write("a.txt", testing::numberedLines(20));
        app.gedcom.today = kToday;
    }
    void start(std::string_view directory, std::string_view fileName) {
        startGedcom("a.txt", directory, fileName);
    }
    void answerHeader(std::string_view source = "Parish", std::string_view destination = "PAF") {
        console.type(source);
        console.press(kEnter);
        console.type(destination);
        console.press(kEnter);
    }
};

TEST(GedcomSetUp, ANewFileGetsTheHeaderAndEscAddsTheTrailer) {
    GedcomRun run;
    run.start("", "OUT.GED");
    run.answerHeader();
    run.console.press(kEsc);
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.dir.read("OUT.GED"), header("OUT.GED") + "0 TRLR\r\n");
    EXPECT_FALSE(run.dir.exists("TXTIN"));
    EXPECT_TRUE(run.app.gedcomOutput);
    // The GEDCOM exit keeps the form and the key line, and clears the text window.
    EXPECT_NE(run.row(1).find("SurName"), std::string::npos);
    EXPECT_NE(run.row(12).find("<ESC> to DOS"), std::string::npos);
    for (int r = 13; r <= 25; ++r) EXPECT_EQ(trimmed(run.row(r)), "") << "row " << r;
}

TEST(GedcomSetUp, PathFromTheDirectoryText) {
    struct Case {
        const char* directory;
        const char* fileName;
        const char* path;
        const char* host;
    };
    const Case cases[] = {
        {"C:\\GEN", "OUT.GED", "C:\\GEN\\OUT.GED", "GEN/OUT.GED"},
        {"C:\\GEN\\", "OUT.GED", "C:\\GEN\\OUT.GED", "GEN/OUT.GED"},
        {"GEN", "OUT.GED", "GEN\\OUT.GED", "GEN/OUT.GED"},
        {"C:", "OUT.GED", "C:OUT.GED", "OUT.GED"},
        // Only a drive is used as typed: a short folder name and "." are folders.
        {".", "OUT.GED", ".\\OUT.GED", "OUT.GED"},
        {"GN", "OUT.GED", "GN\\OUT.GED", "GN/OUT.GED"},
        {"", "OUT.GED", "OUT.GED", "OUT.GED"},
        {"", "   OUT.GED", "OUT.GED", "OUT.GED"},
        {"C:\\GEN", "  OUT.GED", "C:\\GEN\\OUT.GED", "GEN/OUT.GED"},
    };
    for (const Case& c : cases) {
        GedcomRun run;
        std::filesystem::create_directory(run.dir / "GEN");
        std::filesystem::create_directory(run.dir / "GN");
        run.start(c.directory, c.fileName);
        run.answerHeader();
        run.run();
        EXPECT_EQ(run.app.gedcom.path, c.path) << c.directory << "|" << c.fileName;
        EXPECT_EQ(run.dir.read(c.host), header("OUT.GED") + "0 TRLR\r\n")
            << c.directory << "|" << c.fileName;
    }
}

TEST(GedcomSetUp, PromptsAndHeaderScreen) {
    GedcomRun run;
    run.start("", "OUT.GED");
    run.console.type("Parish");
    run.console.press(kEnter);
    run.run();  // the keys end while the destination is asked for
    EXPECT_EQ(trimmed(run.row(1)), std::string(29, ' ') + "GEDCOM HEADER DATA");
    EXPECT_EQ(trimmed(run.row(3)), std::string(9, ' ') + "Enter source of data : Parish");
    EXPECT_EQ(trimmed(run.row(5)), std::string(9, ' ') + "Enter destination of data :");
    EXPECT_EQ(run.screen().cell(3, 10).colours, kNormal);
    EXPECT_EQ(run.screen().cell(3, 33).colours, kBright);
    EXPECT_EQ(run.screen().cursorRow(), 5);
    EXPECT_EQ(run.screen().cursorColumn(), 38);
    // Nothing is written until the header is complete.
    EXPECT_EQ(run.dir.read("OUT.GED"), "");
}

TEST(GedcomSetUp, AnExistingFileGetsTheWarningAndOnlyItsChoicesCount) {
    GedcomRun run;
    run.dir.write("OUT.GED", "old");
    run.start("C:", "OUT.GED");
    run.console.press({charKey('x'), charKey('Q'), kEnter, kEsc, kDel});
    run.run();
    EXPECT_FALSE(run.ended);
    EXPECT_EQ(trimmed(run.row(3)),
              std::string(9, ' ') + "Enter drive:\\path of GEDCOM File to save : C:");
    EXPECT_EQ(trimmed(run.row(5)), std::string(9, ' ') + "Enter GEDCOM filename : OUT.GED");
    EXPECT_EQ(trimmed(run.row(7)), std::string(9, ' ') + "WARNING ! C:OUT.GED already exists.");
    EXPECT_EQ(trimmed(run.row(9)), std::string(9, ' ') + "<O>verwrite,  <A>ppend, or R>e-enter ?");
    EXPECT_EQ(run.screen().cell(7, 10).colours, kBright);
    EXPECT_EQ(run.screen().cell(7, 20).colours, kNormal);
    for (int column : {11, 25, 37})
        EXPECT_EQ(run.screen().cell(9, column).colours, kBright) << column;
    for (int column : {10, 12, 24, 26, 36, 38})
        EXPECT_EQ(run.screen().cell(9, column).colours, kNormal) << column;
    EXPECT_EQ(run.screen().cursorRow(), 9);
    EXPECT_EQ(run.screen().cursorColumn(), 48);
    EXPECT_EQ(run.dir.read("OUT.GED"), "old");
}

TEST(GedcomSetUp, OverwriteReplacesTheOldContentWithAHeader) {
    GedcomRun run;
    run.dir.write("OUT.GED", "0 HEAD\r\n0 @I7@ INDI\r\n0 TRLR\r\n");
    run.start("", "OUT.GED");
    run.console.press(charKey('o'));
    run.answerHeader("S", "D");
    run.console.press(kEsc);
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"), header("OUT.GED", "S", "D") + "0 TRLR\r\n");
    EXPECT_EQ(run.app.gedcom.nextIndividualNumber, 1);
}

TEST(GedcomSetUp, ReEnterAsksForTheDirectoryAgain) {
    GedcomRun run;
    run.dir.write("OLD.GED", "keep me");
    run.start("", "OLD.GED");
    run.console.press(charKey('r'));
    run.console.type("C:");
    run.run();
    EXPECT_EQ(trimmed(run.row(1)), "");
    EXPECT_EQ(trimmed(run.row(3)),
              std::string(9, ' ') + "Enter drive:\\path of GEDCOM File to save : C:");
    EXPECT_EQ(trimmed(run.row(7)), "");
    EXPECT_EQ(run.dir.read("OLD.GED"), "keep me");
}

TEST(GedcomSetUp, ANameTheHostRefusesAsksAgain) {
    GedcomRun run;
    run.start("C:\\NODIR", "OUT.GED");    // no such directory
    run.console.press({kEnter, kEnter});  // no name at all
    run.console.press(kEnter);
    run.console.type("OUT.GED");
    run.console.press(kEnter);
    run.answerHeader();
    run.run();
    EXPECT_TRUE(run.app.gedcomOutput);
    EXPECT_EQ(run.app.gedcom.path, "OUT.GED");
    EXPECT_FALSE(std::filesystem::exists(run.dir / "NODIR"));
    EXPECT_EQ(run.dir.read("OUT.GED"), header("OUT.GED") + "0 TRLR\r\n");
}

// A new file is made only once its header is complete: a stop at the header screen leaves no
// file at all, and a stop after it leaves the header and the trailer.
TEST(GedcomSetUp, AStopAtTheHeaderScreenLeavesNoFile) {
    for (const int answered : {0, 1}) {
        GedcomRun run;
        run.start("", "NEW.GED");
        if (answered == 1) {
            run.console.type("Parish");
            run.console.press(kEnter);
        }
        run.console.pressStop();
        run.run();
        ASSERT_TRUE(run.ended) << answered;
        EXPECT_FALSE(run.dir.exists("NEW.GED")) << answered << " answers given";
    }
    GedcomRun run;
    run.start("", "NEW.GED");
    run.answerHeader();
    run.console.pressStop();
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("NEW.GED"), header("NEW.GED") + "0 TRLR\r\n");
}

TEST(GedcomSetUp, AnEmptyFileIsTakenAsNew) {
    GedcomRun run;
    run.dir.write("OUT.GED", "");
    run.start("", "OUT.GED");
    run.answerHeader();
    run.console.press(kEsc);
    run.run();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.dir.read("OUT.GED"), header("OUT.GED") + "0 TRLR\r\n");
}

TEST(GedcomSetUp, AppendDropsTheTrailerAndNumbersOn) {
    struct Case {
        const char* what;
        std::string old;
        std::string kept;
        long long next;
    };
    const Case cases[] = {
        // An ASCII file without a declaration gets the UTF-8 one at the end of its header.
        {"last individual @I12@", "0 HEAD\r\n0 @I12@ INDI\r\n1 NAME Ann /INDIGO/\r\n0 TRLR\r\n",
         "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I12@ INDI\r\n1 NAME Ann /INDIGO/\r\n", 13},
        {"no individual", "0 HEAD\r\n1 NOTE 0 @I4@ INDI\r\n0 TRLR\r\n",
         "0 HEAD\r\n1 NOTE 0 @I4@ INDI\r\n1 CHAR UTF-8\r\n", 1},
        {"LF line ends, a record after a trailer", "0 HEAD\n0 @I2@ INDI\n0 TRLR\n0 @I9@ INDI\n",
         "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I2@ INDI\r\n0 TRLR\r\n0 @I9@ INDI\r\n", 10},
        {"no trailer", "0 HEAD\r\n0 @I5@ INDI\r\n", "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I5@ INDI\r\n", 6},
        {"declared already", "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I5@ INDI\r\n0 TRLR\r\n",
         "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I5@ INDI\r\n", 6},
    };
    for (const Case& c : cases) {
        GedcomRun run;
        run.dir.write("OUT.GED", c.old);
        run.start("", "OUT.GED");
        run.console.press(charKey('A'));
        run.console.press(kEsc);
        run.run();
        ASSERT_TRUE(run.ended) << c.what;
        EXPECT_EQ(run.app.gedcom.nextIndividualNumber, c.next) << c.what;
        EXPECT_EQ(run.dir.read("OUT.GED"), c.kept + "0 TRLR\r\n") << c.what;
        EXPECT_FALSE(run.dir.exists("GED.TEM")) << c.what;
    }
}

// Records after a trailer in the middle stay, and a new person numbers on after them.
TEST(GedcomSetUp, AppendKeepsTheRecordsAfterAMiddleTrailer) {
    const std::string kept =
        "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n0 TRLR\r\n0 @I2@ INDI\r\n"
        "1 NAME Ann /BIRD/\r\n0 @I3@ INDI\r\n1 NAME Ben /BIRD/\r\n";
    GedcomRun run;
    run.dir.write("OUT.GED", kept + "0 TRLR\r\n");
    run.start("", "OUT.GED");
    run.console.press(charKey('A'));
    run.typeInto(SurName, "Cole");
    run.console.press({charKey('F'), charKey('M'), kEsc});
    run.run();
    ASSERT_TRUE(run.ended);
    const std::string after = run.dir.read("OUT.GED");
    EXPECT_TRUE(after.starts_with(kept + "0 @I4@ INDI\r\n1 NAME   /COLE/\r\n")) << after;
    EXPECT_TRUE(after.ends_with("\r\n0 TRLR\r\n"));
}

// A file that is not GEDCOM is never appended to: the set-up says why and asks again, and not
// a byte of the file changes.
TEST(GedcomSetUp, AppendToAFileThatIsNotGedcomAsksAgain) {
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"a PDF", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n"},
        {"a binary file", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0"s},
        {"a program",
         "\x7F"
         "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0>\0\x01\0\0\0"s},
        {"a letter", "Dear Sir,\r\nthe register of 1850 names 0 HEAD of the family.\r\n"},
        {"a CSV", "surname,given,born\r\nSmith,John,1850\r\n"},
        {"HEAD not at level 0", "1 HEAD\r\n0 @I1@ INDI\r\n0 TRLR\r\n"},
        {"HEAD on the second line", "\r\n0 HEAD\r\n0 TRLR\r\n"},
    };
    for (const Case& c : cases) {
        GedcomRun run;
        run.dir.write("OUT.GED", c.content);
        run.start("", "OUT.GED");
        run.console.press(charKey('A'));
        run.run();
        EXPECT_FALSE(run.app.gedcomOutput) << c.what;
        EXPECT_NE(testing::rowWith(run, "Cannot use OUT.GED: not a GEDCOM file"), 0) << c.what;
        EXPECT_EQ(run.dir.read("OUT.GED"), c.content) << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.dir.path()), {}), 2)
            << c.what;
    }
}

// A UTF-16 file is left as it was: the set-up says why and asks again.
TEST(GedcomSetUp, AppendToAUtf16FileAsksAgain) {
    std::string old;
    for (const char c : std::string_view("\xFF\xFE"
                                         "0 HEAD\r\n1 CHAR UNICODE\r\n0 TRLR\r\n")) {
        old += c;
        if (static_cast<unsigned char>(c) < 0x80) old += '\0';
    }
    GedcomRun run;
    run.dir.write("OUT.GED", old);
    run.start("", "OUT.GED");
    run.console.press(charKey('A'));
    run.run();
    EXPECT_FALSE(run.app.gedcomOutput);
    EXPECT_NE(testing::rowWith(run, "Cannot use OUT.GED: records cannot be added to a UTF-16 file"),
              0);
    EXPECT_EQ(run.dir.read("OUT.GED"), old);
}

}  // namespace
}  // namespace gleaner
