#include "gedcom/gedcom_append.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_error.hpp"
#include "support/temp_dir.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;
using testing::TempDir;

const std::string kHead = "0 HEAD\r\n1 SOUR X\r\n";

// A prepared file ends with the trailer, which records then go before: the content without it.
std::string untrailed(const std::string& content) {
    const std::string trailer = "0 TRLR\r\n";
    EXPECT_TRUE(content.ends_with(trailer)) << content;
    return content.ends_with(trailer) ? content.substr(0, content.size() - trailer.size())
                                      : content;
}

// Appends to a file of that content; returns the last individual number and the new content
// without its trailer.
std::pair<long long, std::string> appendTo(const std::string& content) {
    TempDir dir;
    dir.write("OUT.GED", content);
    const long long last = prepareGedcomAppend(dir / "OUT.GED");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "only the GEDCOM file is left";
    return {last, untrailed(dir.read("OUT.GED"))};
}

TEST(GedcomAppend, HighestIndividualNumber) {
    struct Case {
        const char* what;
        std::string content;
        long long last;
    };
    const Case cases[] = {
        {"the highest INDI decides", kHead + "0 @I3@ INDI\r\n0 @I12@ INDI\r\n1 NAME A /B/\r\n", 12},
        {"wherever it stands", kHead + "0 @I12@ INDI\r\n0 @I5@ INDI\r\n", 12},
        {"no individual", kHead + "0 @F1@ FAM\r\n", 0},
        // Digits up to the "@" and any other shape read as the number of a text alike.
        {"leading zeros", kHead + "0 @I0042@ INDI\r\n", 42},
        {"a blank among the digits", kHead + "0 @I4 3@ INDI\r\n", 43},
        {"more digits than read at once", kHead + "0 @I1234567890123456@ INDI\r\n",
         1234567890123456},
        {"INDI in a name, place or note",
         kHead + "0 @I2@ INDI\r\n1 NAME Indira /INDIANA/\r\n"
                 "2 PLAC INDIANAPOLIS\r\n1 NOTE 0 @I9@ INDI\r\n",
         2},
        {"the number is read from the fifth character", kHead + "0 @I 4 7@ INDI\r\n", 47},
        {"not a number", kHead + "0 @IX1@ INDI\r\n", 0},
        {"negative", kHead + "0 @I-5@ INDI\r\n", 0},
        {"huge", kHead + "0 @I99999999999999999999999@ INDI\r\n", kMaxIndividualNumber},
        {"records after a trailer count",
         kHead + "0 @I4@ INDI\r\n0 TRLR\r\n0 @I9@ INDI\r\n0 TRLR\r\n", 9},
    };
    for (const Case& c : cases) EXPECT_EQ(appendTo(c.content).first, c.last) << c.what;
}

TEST(GedcomAppend, TakesOffOnlyAFinalTrailer) {
    // Records after a trailer in the middle stay where they are, and number on.
    const std::string middle = kHead + "0 @I1@ INDI\r\n0 TRLR\r\n0 @I2@ INDI\r\n0 @I3@ INDI\r\n";
    EXPECT_EQ(appendTo(middle + "0 TRLR\r\n"), std::pair(3LL, middle));
    EXPECT_EQ(appendTo(middle + "0 TRLR").second, middle) << "a trailer without a line end";
    EXPECT_EQ(appendTo(middle + "0 TRLR\r\n\r\n\x1a").second, middle)
        << "empty lines and an end mark after it";
    EXPECT_EQ(appendTo(kHead + "0 TRLR\r\n0 TRLR\r\n").second, kHead + "0 TRLR\r\n")
        << "one trailer of two";
    EXPECT_EQ(appendTo(kHead + "0 @I1@ INDI\r\n0 TRLR\r\njunk").second,
              kHead + "0 @I1@ INDI\r\n0 TRLR\r\njunk\r\n");
    EXPECT_EQ(appendTo(kHead + "x0 TRLR\r\n").second, kHead + "x0 TRLR\r\n");
    // Only a line that is exactly the trailer stops the copy.
    EXPECT_EQ(appendTo(kHead + "0 TRLR \r\n1 NOTE 0 TRLR\r\n").second,
              kHead + "0 TRLR \r\n1 NOTE 0 TRLR\r\n");
}

TEST(GedcomAppend, EveryLineEndsInCarriageReturnAndLineFeed) {
    struct Case {
        const char* what;
        std::string content;
        std::string result;
    };
    const Case cases[] = {
        {"LF", "0 HEAD\n1 SOUR X\n0 TRLR\n", "0 HEAD\r\n1 SOUR X\r\n"},
        {"CR", "0 HEAD\r1 SOUR X\r", "0 HEAD\r\n1 SOUR X\r\n"},
        {"mixed, empty lines kept", "0 HEAD\r\n\n1 SOUR X\r\r\n", "0 HEAD\r\n\r\n1 SOUR X\r\n\r\n"},
        {"no end on the last line", "0 HEAD\r\n1 SOUR X", "0 HEAD\r\n1 SOUR X\r\n"},
        {"no trailer: copied whole", "0 HEAD\r\n0 @I1@ INDI\r\n", "0 HEAD\r\n0 @I1@ INDI\r\n"},
        {"end-of-text mark at the end", "0 HEAD\r\n0 TRL\r\n\x1a", "0 HEAD\r\n0 TRL\r\n"},
        {"end-of-text mark before the last line end", "0 HEAD\x1a\r\n\x1a\x1a", "0 HEAD\r\n"},
        {"other bytes copied unchanged",
         "0 HEAD\r\n1 NOTE a\tb\x1a"
         "c\0d\xe9\r\n"s,
         "0 HEAD\r\n1 NOTE a\tb\x1a"
         "c\0d\xe9\r\n"s},
    };
    for (const Case& c : cases) EXPECT_EQ(appendTo(c.content).second, c.result) << c.what;
}

TEST(GedcomAppend, LinesAcrossTheReadBlocksAreCopiedOnce) {
    // Read in small blocks, every byte of the file, each kind of line end among them, falls
    // once on either side of a block boundary.
    for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
        const std::string content = "0 HEAD" + lineEnd + lineEnd + "0 @I7@ INDI" + lineEnd +
                                    "1 NAME x" + lineEnd + "0 TRLR" + lineEnd + "0 @I8@ INDI";
        for (std::size_t block = 1; block <= content.size() + 1; ++block) {
            TempDir dir;
            dir.write("OUT.GED", content);
            EXPECT_EQ(prepareGedcomAppend(dir / "OUT.GED", block), 8) << block;
            EXPECT_EQ(untrailed(dir.read("OUT.GED")),
                      "0 HEAD\r\n\r\n0 @I7@ INDI\r\n1 NAME x\r\n0 TRLR\r\n0 @I8@ INDI\r\n")
                << "block " << block << ", line end of " << lineEnd.size();
        }
    }
}

TEST(GedcomAppend, AnAdditionOnlyForAnAsciiFileIsWithdrawnAtTheFirstByteAbove127) {
    // Read in blocks of every size, the byte above 127 is found before the addition is made,
    // or after it, with the content held back or already in the temporary file.
    const std::string declaration = "1 CHAR UTF-8\r\n";
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        for (const bool high : {false, true}) {
            const std::string name = high ? "\xe9" : "e";
            const std::string content = "0 HEAD" + lineEnd + "1 SOUR X" + lineEnd + "0 @I7@ INDI" +
                                        lineEnd + "1 NAME " + name + lineEnd + "0 TRLR" + lineEnd;
            const std::string result = "0 HEAD\r\n1 SOUR X\r\n" + (high ? "" : declaration) +
                                       "0 @I7@ INDI\r\n1 NAME " + name + "\r\n";
            for (std::size_t block = 1; block <= content.size() + 1; ++block) {
                TempDir dir;
                dir.write("OUT.GED", content);
                std::filesystem::create_hard_link(dir / "OUT.GED", dir / "LINK.GED");
                AppendFindings found;
                EXPECT_EQ(prepareGedcomAppend(dir / "OUT.GED", block, {declaration, true}, nullptr,
                                              &found),
                          7);
                const std::string what = "block " + std::to_string(block) + ", line end of " +
                                         std::to_string(lineEnd.size()) + (high ? ", é" : "");
                EXPECT_EQ(found.highBytes, high) << what;
                EXPECT_EQ(untrailed(dir.read("OUT.GED")), result) << what;
                // Nothing but the end changed: the same file, not a new one.
                EXPECT_EQ(dir.read("LINK.GED") == dir.read("OUT.GED"), high && lineEnd == "\r\n")
                    << what;
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2)
                    << what;
            }
        }
    }
}

TEST(GedcomAppend, LinesOfEveryEndAndLengthAreFoundAlike) {
    // Records whose lines of level 0 and 1 fall anywhere across the 64-byte steps and the read
    // blocks: a file of CR LF lines finds what the same file with LF lines finds.
    std::string lines = "0 HEAD\n1 SOUR X\n";
    for (int n = 1; n <= 120; ++n) {
        const std::string i = std::to_string(n);
        lines += "0 @I" + i + "@ INDI\n1 NAME " + std::string(static_cast<std::size_t>(n), 'a') +
                 "\n2 DATE " + i + " MAR 1850\n1 NOTE 0 @I9" + i + "@ INDI\n";
        if (n % 3 == 0) lines += "1 FAMS @F" + i + "@\n0 @F" + i + "@ FAM\n1 HUSB @I" + i + "@\n";
        if (n % 7 == 0)
            lines += "0 @S" + i + "@ SOUR\n1 NOTE " + (n == 77 ? "the note" : "other") + "\n";
    }
    lines += "0 @I 130@ INDI\n1 FAMC @F3@\n";  // a number of another shape, and a link unpaired
    std::string crLf;
    for (char c : lines) crLf += c == '\n' ? "\r\n" : std::string(1, c);
    for (const std::string* content : {&lines, &crLf}) {
        for (const std::size_t block : {64, 65, 100, 1000, 65536}) {
            TempDir dir;
            dir.write("OUT.GED", *content);
            AppendFindings found;
            found.sourceNote = "1 NOTE the note";
            EXPECT_EQ(prepareGedcomAppend(dir / "OUT.GED", block, {}, nullptr, &found), 130);
            const std::string what =
                (content == &crLf ? "CR LF, block " : "LF, block ") + std::to_string(block);
            EXPECT_EQ(found.highestFamily, 120) << what;
            EXPECT_EQ(found.highestSource, 119) << what;
            EXPECT_EQ(found.sourceOfText, 77) << what;
            EXPECT_TRUE(found.linksIncomplete) << what;
            EXPECT_EQ(untrailed(dir.read("OUT.GED")), crLf) << what;
        }
    }
}

TEST(GedcomAppend, KeepsTheModeAndALinkToTheFile) {
    // Cut in place (CR LF lines) or rebuilt (LF lines): the link and the mode stay.
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        TempDir dir;
        std::filesystem::create_directory(dir / "data");
        dir.write("data/REAL.GED", "0 HEAD" + lineEnd + "0 TRLR" + lineEnd);
        ::chmod((dir / "data/REAL.GED").c_str(), 0640);
        std::filesystem::create_symlink("data/REAL.GED", dir / "OUT.GED");

        prepareGedcomAppend(dir / "OUT.GED");
        EXPECT_TRUE(std::filesystem::is_symlink(dir / "OUT.GED"));
        EXPECT_EQ(untrailed(dir.read("data/REAL.GED")), "0 HEAD\r\n");
        struct stat info {};
        ASSERT_EQ(::stat((dir / "data/REAL.GED").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "data"), {}), 1);
    }
}

TEST(GedcomAppend, AFileThatOnlyLosesItsEndIsChangedInPlace) {
    struct Case {
        std::string content;
        std::string result;
    };
    const Case cases[] = {
        {"0 HEAD\r\n0 TRLR\r\n", "0 HEAD\r\n"},
        {"0 HEAD\r\n0 @I1@ INDI", "0 HEAD\r\n0 @I1@ INDI\r\n"},
        {"0 HEAD\r\n0 @I1@ INDI\r", "0 HEAD\r\n0 @I1@ INDI\r\n"},
        {"0 HEAD\r\n\x1a", "0 HEAD\r\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("OUT.GED", c.content);
        std::filesystem::create_hard_link(dir / "OUT.GED", dir / "LINK.GED");
        prepareGedcomAppend(dir / "OUT.GED");
        EXPECT_EQ(untrailed(dir.read("OUT.GED")), c.result);
        EXPECT_EQ(untrailed(dir.read("LINK.GED")), c.result) << "the same file, not a new one";
    }
}

TEST(GedcomAppend, NeverUsesOrFollowsAnExistingTemporaryName) {
    TempDir dir;
    dir.write("OUT.GED", "0 HEAD\n0 TRLR\n");  // LF lines: the content is rebuilt
    dir.write("GED.TEM", "the user's own file");
    dir.write("elsewhere", "untouched");
    std::filesystem::create_symlink("elsewhere", dir / "GED1.TEM");

    prepareGedcomAppend(dir / "OUT.GED");
    EXPECT_EQ(untrailed(dir.read("OUT.GED")), "0 HEAD\r\n");
    EXPECT_EQ(dir.read("GED.TEM"), "the user's own file");
    EXPECT_EQ(dir.read("elsewhere"), "untouched");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "GED1.TEM"));
    EXPECT_FALSE(dir.exists("GED2.TEM"));
}

TEST(GedcomAppend, AFailureLeavesTheFileAsItWasAndNoTemporaryFile) {
    TempDir dir;
    // Temporary names of earlier runs never stand in the way: each run makes its own.
    dir.write("GED.TEM", "");
    for (int n = 1; n < 100; ++n) dir.write("GED" + std::to_string(n) + ".TEM", "");
    dir.write("OUT.GED", "0 HEAD\n0 TRLR\n");
    prepareGedcomAppend(dir / "OUT.GED");
    EXPECT_EQ(untrailed(dir.read("OUT.GED")), "0 HEAD\r\n");

    // Writing the temporary file fails half way (the file may not grow past 40 bytes).
    const std::string lines = "0 HEAD\n1 NOTE " + std::string(60, 'n') + "\n0 TRLR\n";
    dir.write("OUT.GED", lines);
    const auto temporaries = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            count += entry.path().extension() == ".TEM" ? 1 : 0;
        }
        return count;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{40, 40};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            prepareGedcomAppend(dir / "OUT.GED");
        } catch (const FileError&) { ::_exit(3); }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    EXPECT_EQ(dir.read("OUT.GED"), lines);
    EXPECT_EQ(temporaries(), 100) << "only the older ones stay";

    // Only a regular file is rewritten: a directory or a FIFO of that name stays as it is.
    TempDir other;
    std::filesystem::create_directory(other / "OUT.GED");
    ASSERT_EQ(::mkfifo((other / "PIPE.GED").c_str(), 0644), 0);
    EXPECT_THROW(prepareGedcomAppend(other / "OUT.GED"), FileError);
    EXPECT_THROW(prepareGedcomAppend(other / "PIPE.GED"), FileError);
    EXPECT_TRUE(std::filesystem::is_fifo(other / "PIPE.GED"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(other.path()), {}), 2);

    try {
        prepareGedcomAppend(other / "MISSING.GED");
        FAIL() << "no error for a missing file";
    } catch (const FileError& error) { EXPECT_EQ(error.kind(), ErrorKind::FileNotFound); }
}

}  // namespace
}  // namespace gleaner
