#include "text/load_progress.hpp"

#include <string>
#include <utility>

#include "console/console.hpp"

namespace gleaner {

LoadProgress::LoadProgress(Console& console, std::uint64_t totalBytes,
                           std::function<Clock::time_point()> now)
    : console_(console), total_(totalBytes), now_(std::move(now)), nextShow_(now_() + kQuietTime) {}

void LoadProgress::check(std::uint64_t done) {
    nextCheck_ = done + kCheckEvery;
    const Clock::time_point now = now_();
    if (now < nextShow_ || total_ == 0) return;
    nextShow_ = now + kInterval;

    const std::uint64_t percent = done >= total_ ? 100 : done * 100 / total_;
    std::string text = std::to_string(percent) + " %";
    text.insert(0, 5 - text.size(), ' ');  // right-aligned: "  7 %", " 37 %", "100 %"
    Screen& s = console_.screen();
    s.moveCursor(7, 36);
    s.printText(text);
    console_.show();
}

}  // namespace gleaner
