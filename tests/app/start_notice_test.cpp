// What row 12 says once when the working screen first shows: the set that records appended to
// an existing GEDCOM file are written in, and nothing about the text's characters.
#include <gtest/gtest.h>

#include "support/program_run.hpp"

namespace gleaner {
namespace {

using testing::ProgramRun;

constexpr std::string_view kKeyLine = "Cursor    <B>egin";

TEST(StartNotice, NoTextSaysAnythingAndEveryCharacterShows) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"plain\r\n", "plain "},
        {"PC bytes \x81\x82\xFF\r\n", "PC bytes \u00FC\u00E9\u00A0 "},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA \xE4\xB8\xAD\r\nplain\r\n",
         "\u0141\u00F3d\u017A \u4E2D "},  // Łódź 中
    };
    for (const Case& c : cases) {
        ProgramRun run;
        run.dir.write("a.txt", c.text);
        run.startPaf("a.txt");
        run.run();
        EXPECT_NE(run.row(12).find(kKeyLine), std::string::npos) << c.text;
        EXPECT_TRUE(run.row(13).starts_with(c.shown)) << run.row(13);
    }
}

TEST(StartNotice, AppendSaysWhichSetTheRecordsAreWrittenIn) {
    struct Case {
        const char* old;
        const char* notice;  // empty for UTF-8
        const char* record;  // the appended surname line
    };
    const Case cases[] = {
        {"0 HEAD\r\n1 CHAR ANSI\r\n0 TRLR\r\n",
         "Records are added to this file in its own character set, ANSI",
         "1 NAME   /M\xDCLLER/\r\n"},
        {"0 HEAD\r\n1 CHAR ASCII\r\n0 TRLR\r\n", "in its own character set, ASCII",
         "1 NAME   /M?LLER/\r\n"},
        {"0 HEAD\r\n1 NOTE \x81\r\n0 TRLR\r\n", "in its own character set, PC (code page 437)",
         "1 NAME   /M\x9ALLER/\r\n"},
        {"0 HEAD\r\n0 TRLR\r\n", "", "1 NAME   /M\xC3\x9CLLER/\r\n"},
    };
    for (const Case& c : cases) {
        ProgramRun run;
        run.dir.write("a.txt", "x\r\n");
        run.dir.write("OUT.GED", c.old);
        run.startGedcom("a.txt", "", "OUT.GED");
        run.console.press(charKey('A'));
        if (*c.notice) run.console.press(charKey(' '));
        // Typed into SurName: E, Ins, the text (with ü), Enter; then F and F.
        run.console.press({charKey('E'), kIns});
        run.console.type("m\xC3\xBCller");
        run.console.press(kEnter);
        run.console.press({charKey('F'), charKey('F'), kEsc});
        if (*c.notice) {
            ProgramRun shown;
            shown.dir.write("a.txt", "x\r\n");
            shown.dir.write("OUT.GED", c.old);
            shown.startGedcom("a.txt", "", "OUT.GED");
            shown.console.press(charKey('A'));
            shown.run();
            EXPECT_NE(shown.row(12).find(c.notice), std::string::npos) << shown.row(12);
        }
        run.run();
        ASSERT_TRUE(run.ended) << c.old;
        const std::string file = run.dir.read("OUT.GED");
        EXPECT_NE(file.find(c.record), std::string::npos) << file;
        EXPECT_TRUE(file.ends_with("0 TRLR\r\n")) << file;
    }
}

}  // namespace
}  // namespace gleaner
