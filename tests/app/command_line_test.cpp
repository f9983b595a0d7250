#include "app/command_line.hpp"

#include <gtest/gtest.h>

namespace gleaner {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ActionsAndTheTextFile) {
    struct Case {
        std::vector<std::string_view> args;
        Action action;
        std::optional<std::string> textFile;
    };
    const Case cases[] = {
        {{}, Action::Run, std::nullopt},
        {{"story.txt"}, Action::Run, "story.txt"},
        {{"--help"}, Action::Help, std::nullopt},
        {{"--version"}, Action::Version, std::nullopt},
        {{"--vers"}, Action::Version, std::nullopt},  // a long option may be shortened
        {{"story.txt", "--help"}, Action::Help, "story.txt"},
        {{"--", "--help"}, Action::Run, "--help"},  // after "--" every argument is a file
        {{"-"}, Action::Run, "-"},
        {{"a.txt", "b.txt"}, Action::Usage, "a.txt"},
        {{"--bogus"}, Action::Usage, std::nullopt},
        {{"--"}, Action::Run, std::nullopt},
        {{"-h"}, Action::Usage, std::nullopt},
        {{"--help=yes"}, Action::Usage, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        const std::string what = c.args.empty() ? "(none)" : std::string(c.args.front());
        EXPECT_EQ(line.action, c.action) << what;
        EXPECT_EQ(line.textFile, c.textFile) << what;
        EXPECT_EQ(line.problem.empty(), c.action != Action::Usage) << what;
    }
}

TEST(CommandLine, TheEncodingTakesAKnownName) {
    EXPECT_EQ(parseCommandLine({"--encoding", "latin1", "a.txt"}).encoding, "latin1");
    EXPECT_EQ(parseCommandLine({"--encoding=utf-8"}).encoding, "utf-8");
    EXPECT_EQ(parseCommandLine({"--enc", "cp437"}).encoding, "cp437");
    EXPECT_EQ(parseCommandLine({"a.txt"}).encoding, "");
    EXPECT_EQ(parseCommandLine({"--encoding"}).problem, "option '--encoding' needs a value");
    const CommandLine unknown = parseCommandLine({"--encoding", "no-such-set"});
    EXPECT_EQ(unknown.action, Action::Usage);
    EXPECT_EQ(unknown.problem.rfind("unknown encoding no-such-set; known are utf-8", 0), 0u);
}

TEST(CommandLine, RefusalsSayWhy) {
    EXPECT_EQ(parseCommandLine({"--bogus"}).problem, "unrecognised option '--bogus'");
    EXPECT_EQ(parseCommandLine({"-x"}).problem, "unrecognised option '-x'");
    EXPECT_EQ(parseCommandLine({"--help=1"}).problem, "option '--help' takes no value");
    EXPECT_EQ(parseCommandLine({"a", "b"}).problem, "only one text file can be named");
}

TEST(CommandLine, HelpListsEveryOptionAndTheTextFile) {
    const std::string help = helpText();
    EXPECT_EQ(help.rfind(usageText(), 0), 0u);
    EXPECT_NE(help.find("TEXTFILE"), std::string::npos);
    EXPECT_NE(help.find("  --encoding NAME  the character set of the text file"),
              std::string::npos);
    EXPECT_NE(help.find("\n                   cp437, latin1"), std::string::npos);
    EXPECT_NE(help.find("  --help           show this help"), std::string::npos);
    EXPECT_NE(help.find("  --version        show the version"), std::string::npos);
}

}  // namespace
}  // namespace gleaner
