#pragma once
// A console for tests: keys come from a script, tones are counted, and the run ends when the
// script is used up.
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace gleaner {

struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("key script used up") {}
};

class ScriptedConsole : public Console {
public:
    ScriptedConsole() = default;
    explicit ScriptedConsole(std::initializer_list<Key> keys) : keys_(keys) {}

    void press(Key key) { keys_.push_back(key); }
    void press(std::initializer_list<Key> keys) { keys_.insert(keys_.end(), keys); }
    // Each character of the UTF-8 text as an ordinary key.
    void type(std::string_view text);
    // Asks for a stop (as a signal would) once the keys before it are used.
    void pressStop() { keys_.push_back(kStopMarker); }

    Key waitKey() override;
    void beep() override { ++beeps_; }
    void show() override { ++shows_; }

    int beeps() const { return beeps_; }
    int shows() const { return shows_; }
    std::size_t keysLeft() const { return keys_.size(); }

private:
    static constexpr Key kStopMarker{0, 0xFF};
    std::deque<Key> keys_;
    int beeps_ = 0;
    int shows_ = 0;
};

}  // namespace gleaner
