#include "app/prompt_text.hpp"

namespace gleaner {

void printAlternating(Screen& s, std::initializer_list<std::string_view> pieces, bool brightFirst) {
    bool bright = brightFirst;
    for (std::string_view piece : pieces) {
        s.setColours(bright ? kBright : kNormal);
        s.printText(piece);
        bright = !bright;
    }
    s.setColours(kNormal);
}

void printBright(Screen& s, std::string_view text) { printAlternating(s, {text}, true); }

void printPromptMessage(Screen& s, std::string& message) {
    if (message.empty()) return;
    s.printText("", true);
    printBright(s, message);  // a long one goes on over the next row
    s.printText("", true);
    message.clear();
}

std::string readBrightLine(Console& console) {
    console.screen().setColours(kBright);
    std::string line = console.readLine();
    console.screen().setColours(kNormal);
    return line;
}

Key waitForOneOf(Console& console, std::string_view keys) {
    for (;;) {
        const Key key = console.waitKey();
        for (char c : keys) {
            const bool letter = c >= 'A' && c <= 'Z';
            if (letter ? key.isLetter(c) : key.is(c)) return key;
        }
    }
}

}  // namespace gleaner
