#include "app/load_progress.hpp"

#include <string>
#include <utility>

#include "console/console.hpp"

namespace gleaner {

void drawWaitingScreen(Screen& s) {
    s.setColours(kNormal);
    s.clearWindow();
    s.moveCursor(3, 23);
    s.printText("*****  ONE MOMEMT PLEASE *****", true);
    s.moveCursor(5, 30);
    s.printText("Loading Text File ", true);
}

LoadProgress::LoadProgress(Console& console, std::function<Clock::time_point()> now)
    : console_(console), now_(std::move(now)), nextShow_(now_() + kQuietTime) {}

void LoadProgress::check(std::uint64_t done, std::uint64_t total) {
    nextCheck_ = done + kCheckEvery;
    const Clock::time_point now = now_();
    if (now < nextShow_ || total == 0) return;
    nextShow_ = now + kInterval;

    const std::uint64_t percent = done >= total ? 100 : done * 100 / total;
    std::string text = std::to_string(percent) + " %";
    text.insert(0, 5 - text.size(), ' ');  // right-aligned: "  7 %", " 37 %", "100 %"
    Screen& s = console_.screen();
    s.moveCursor(7, 36);
    s.printText(text);
    console_.show();
}

}  // namespace gleaner
