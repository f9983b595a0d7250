#pragma once
// The console every screen talks to: the screen model, a blocking key wait, the tone and a
// line editor. Backends decide where keys come from and where the screen is shown.
#include <optional>
#include <stdexcept>
#include <string>

#include "console/keys.hpp"
#include "console/screen.hpp"

namespace gleaner {

// Thrown by waitKey when the program is asked to stop (SIGTERM, SIGHUP): the top loop leaves
// the way Esc does.
struct StopRequested : std::runtime_error {
    StopRequested() : std::runtime_error("stop requested") {}
};

class Console {
public:
    virtual ~Console() = default;

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Shows the screen and blocks until a key arrives.
    virtual Key waitKey() = 0;
    // Shows the screen as it is now, without waiting (for a screen that changes while the
    // program works, such as a load's progress).
    virtual void show() = 0;
    // The attention tone.
    virtual void beep() = 0;

    // Reads a line typed at the cursor, echoed in the current colours; Backspace takes back
    // the last character. Enter ends it and moves to column 1 of the next row; the line comes
    // back as UTF-8 in normalisation form C. Characters are taken while they fit in maxLength
    // cells (and never more than kMaxLine); a further one rings the bell and is not taken.
    std::string readLine(std::size_t maxLength = kMaxLine);
    // As readLine; keyRefused tells whether a character was refused at the limit, so that
    // the line may be cut short of what was typed.
    std::string readLine(std::size_t maxLength, bool& keyRefused);
    // As readLine, but Esc gives up: nothing is returned.
    std::optional<std::string> readLineOrEscape(std::size_t maxLength = kMaxLine);

    // Longest line readLine accepts; further characters are ignored.
    static constexpr std::size_t kMaxLine = 255;

private:
    std::optional<std::string> editLine(std::size_t maxLength, bool escapeGivesUp,
                                        bool* keyRefused = nullptr);
    Screen screen_;
};

}  // namespace gleaner
