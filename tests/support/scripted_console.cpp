#include "support/scripted_console.hpp"

#include "charset/utf8.hpp"

namespace gleaner {

void ScriptedConsole::type(std::string_view text) {
    for (char32_t c : utf32Of(text)) keys_.push_back(Key{c, 0});
}

Key ScriptedConsole::waitKey() {
    if (keys_.empty()) throw ScriptEnded();
    const Key key = keys_.front();
    keys_.pop_front();
    if (key == kStopMarker) throw StopRequested();
    return key;
}

}  // namespace gleaner
