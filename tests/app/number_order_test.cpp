// The order of numbers in a date: named by --dates, else taken from the locale's date format.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/command_line.hpp"
#include "app/number_order.hpp"

namespace gleaner {
namespace {

TEST(NumberOrder, TheOptionNamesIt) {
    EXPECT_EQ(parseCommandLine({"--dates", "dmy"}).dates, NumberOrder::DayFirst);
    EXPECT_EQ(parseCommandLine({"--dates=mdy"}).dates, NumberOrder::MonthFirst);
    EXPECT_EQ(parseCommandLine({"--da", "dmy", "x.txt"}).dates, NumberOrder::DayFirst);
    EXPECT_FALSE(parseCommandLine({"x.txt"}).dates);
    const CommandLine bad = parseCommandLine({"--dates", "ymd"});
    EXPECT_EQ(bad.action, CommandLine::Action::Usage);
    EXPECT_NE(bad.problem.find("mdy and dmy"), std::string::npos);
    EXPECT_NE(helpText().find("--dates ORDER"), std::string::npos);
    EXPECT_NE(helpText().find("LC_TIME"), std::string::npos);
}

TEST(NumberOrder, TheLocalesFormatDecidesWithoutTheOption) {
    EXPECT_EQ(numberOrderOfFormat("%m/%d/%y"), NumberOrder::MonthFirst);  // C, en_US
    EXPECT_EQ(numberOrderOfFormat("%d/%m/%y"), NumberOrder::DayFirst);    // en_GB
    EXPECT_EQ(numberOrderOfFormat("%d.%m.%Y"), NumberOrder::DayFirst);    // de_DE
    EXPECT_EQ(numberOrderOfFormat("%Y-%m-%d"), NumberOrder::MonthFirst);  // sv_SE: month before day
    EXPECT_EQ(numberOrderOfFormat("%e %B %Y"), NumberOrder::DayFirst);
    EXPECT_EQ(numberOrderOfFormat(""), NumberOrder::MonthFirst);

    // The option wins over the locale; the C locale writes month first.
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(chooseNumberOrder(std::nullopt), NumberOrder::MonthFirst);
    EXPECT_EQ(chooseNumberOrder(NumberOrder::DayFirst), NumberOrder::DayFirst);
    ::unsetenv("LC_ALL");
}

// The order the locale gives in a child process with LC_TIME (and LOCPATH) set, so that the
// C library's locale caches stay in the child: 'd' day first, 'm' month first, '?' none.
char orderInChild(const std::string& lcTime, const std::string& locPath) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::unsetenv("LC_ALL");
        ::setenv("LOCPATH", locPath.c_str(), 1);
        ::setenv("LC_TIME", lcTime.c_str(), 1);
        const bool dayFirst = chooseNumberOrder(std::nullopt) == NumberOrder::DayFirst;
        const bool named = chooseNumberOrder(NumberOrder::MonthFirst) == NumberOrder::MonthFirst;
        ::_exit(!named     ? 2
                : dayFirst ? 0
                           : 1);  // no exit handlers: nothing of the child's is checked
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return '?';
    return WEXITSTATUS(status) == 0 ? 'd' : WEXITSTATUS(status) == 1 ? 'm' : '?';
}

// A day-first locale made for the test (the locales package's sources and localedef): LC_TIME
// alone decides, as the other categories stay C.
TEST(NumberOrder, LcTimeOfADayFirstLocale) {
    const std::string dir = testing::TempDir() + "gleaner-locale";
    const std::string make = "mkdir -p " + dir + " && localedef -i en_GB -f UTF-8 " + dir +
                             "/en_GB.UTF-8 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "localedef cannot make en_GB here";
    EXPECT_EQ(orderInChild("en_GB.UTF-8", dir), 'd');
    EXPECT_EQ(orderInChild("C", dir), 'm');
}

TEST(NumberOrder, TheHelpLineSaysWhichIsInUse) {
    EXPECT_NE(numberOrderHelpLine(NumberOrder::DayFirst).find("day first"), std::string::npos);
    EXPECT_NE(numberOrderHelpLine(NumberOrder::MonthFirst).find("month first"), std::string::npos);
    EXPECT_LE(numberOrderHelpLine(NumberOrder::MonthFirst).size(), 79u);
    EXPECT_LE(numberOrderHelpLine(NumberOrder::DayFirst).size(), 79u);
}

}  // namespace
}  // namespace gleaner
