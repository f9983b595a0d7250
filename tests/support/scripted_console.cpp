#include "support/scripted_console.hpp"

namespace gleaner {

void ScriptedConsole::type(std::string_view text) {
    for (char c : text) keys_.push_back(charKey(c));
}

Key ScriptedConsole::waitKey() {
    if (keys_.empty()) throw ScriptEnded();
    const Key key = keys_.front();
    keys_.pop_front();
    if (key == kStopMarker) throw StopRequested();
    return key;
}

}  // namespace gleaner
