#include "app/load_progress.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"
#include "support/screen_text.hpp"

namespace gleaner {
namespace {

using namespace std::chrono_literals;
using Clock = LoadProgress::Clock;

// A load of 1000 KiB against a clock the test moves by hand.
struct ProgressRun {
    static constexpr std::uint64_t kTotal = 1000 * 1024;
    ScriptedConsole console;
    Clock::time_point now{};
    LoadProgress progress{console, [this] { return now; }};

    std::string shown() const { return rowText(console.screen(), 7).substr(35, 5); }
    // The load has read `done` bytes when the clock has moved on by `later`.
    void readAfter(Clock::duration later, std::uint64_t done) {
        now += later;
        progress.update(done, kTotal);
    }
};

TEST(LoadProgress, StaysQuietForHalfASecond) {
    ProgressRun run;
    run.readAfter(100ms, 200 * 1024);
    run.readAfter(399ms, 400 * 1024);
    EXPECT_EQ(run.console.shows(), 0);
    EXPECT_EQ(rowText(run.console.screen(), 7), std::string(80, ' '));

    run.readAfter(1ms, 500 * 1024);
    EXPECT_EQ(run.console.shows(), 1);
    EXPECT_EQ(run.shown(), " 50 %");
}

TEST(LoadProgress, ShowsAtMostFourTimesASecond) {
    ProgressRun run;
    run.readAfter(600ms, 70 * 1024);
    EXPECT_EQ(run.shown(), "  7 %");
    run.readAfter(100ms, 200 * 1024);
    run.readAfter(100ms, 300 * 1024);
    EXPECT_EQ(run.console.shows(), 1);
    EXPECT_EQ(run.shown(), "  7 %");
    run.readAfter(50ms, 370 * 1024);
    EXPECT_EQ(run.console.shows(), 2);
    EXPECT_EQ(run.shown(), " 37 %");
    run.readAfter(1s, ProgressRun::kTotal);
    EXPECT_EQ(run.shown(), "100 %");
}

TEST(LoadProgress, WaitingScreen) {
    ScriptedConsole console;
    Screen& screen = console.screen();
    drawWaitingScreen(screen);
    EXPECT_EQ(rowText(screen, 3).substr(22, 30), "*****  ONE MOMEMT PLEASE *****");
    EXPECT_EQ(rowText(screen, 5).substr(29, 18), "Loading Text File ");
    EXPECT_EQ(rowText(screen, 7), std::string(80, ' '));
}

}  // namespace
}  // namespace gleaner
