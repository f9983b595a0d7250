#pragma once
// The waiting screen of a load, and how far the load has got on it: a load that ends within half a
// second draws nothing; a longer one shows the share of the text read so far on row 7, redrawn at
// most four times a second.
#include <chrono>
#include <cstdint>
#include <functional>

namespace gleaner {

class Console;
class Screen;

// The waiting screen, drawn before the text is loaded.
void drawWaitingScreen(Screen& screen);

class LoadProgress {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kQuietTime = std::chrono::milliseconds(500);
    static constexpr Clock::duration kInterval = std::chrono::milliseconds(250);
    // Bytes read between two looks at the clock.
    static constexpr std::uint64_t kCheckEvery = 64 * 1024;

    explicit LoadProgress(Console& console, std::function<Clock::time_point()> now = Clock::now);

    // The load has read `done` bytes of a text of `total` bytes.
    void update(std::uint64_t done, std::uint64_t total) {
        if (done >= nextCheck_) check(done, total);
    }

private:
    void check(std::uint64_t done, std::uint64_t total);

    Console& console_;
    std::function<Clock::time_point()> now_;
    Clock::time_point nextShow_;
    std::uint64_t nextCheck_ = kCheckEvery;
};

}  // namespace gleaner
