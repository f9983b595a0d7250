#include <algorithm>

#include "form/capture_form.hpp"
#include "form/field_set.hpp"
#include "text/screen_texts.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kNoteWidth = 78;
constexpr std::size_t kWrapSearchStart = 60;

bool isControl(char c) { return static_cast<unsigned char>(c) < 32; }

// The display text as shown: every character below blank becomes a blank.
std::string shown(std::string text) {
    for (char& c : text)
        if (isControl(c)) c = ' ';
    return text;
}

}  // namespace

std::string wrapNoteLine(std::string text) {
    if (text.size() <= kNoteWidth) return text;
    text.resize(kNoteWidth);
    for (std::size_t i = kNoteWidth; i >= kWrapSearchStart; --i) {
        if (text[i - 1] == ' ') {
            text.resize(i);
            text.push_back(' ');
            break;
        }
    }
    return text;
}

void CaptureForm::storeNoteLine(int k) {
    NoteLine& line = form.person.note(k);
    std::string& buffer = window.capture;
    Screen& s = screen();

    if (k == 1 && line.content.empty()) {
        line.content = " " + buffer + kLineEndMark;
        line.display = buffer;
    } else {
        const std::string separator = line.content.empty() ? "" : " ";
        s.moveCursor(12, 1, false);
        console.beep();
        printKeyLine(s, kNotePromptLine);
        for (bool answered = false; !answered;) {
            const Key key = console.waitKey();
            answered = true;
            if (key.isLetter('L')) {
                if (line.content.empty()) {
                    line.content = buffer + kLineEndMark;
                } else {
                    while (!line.content.empty() && isControl(line.content.back())) line.content.pop_back();
                    std::size_t start = 0;
                    while (start < buffer.size() && isControl(buffer[start])) ++start;
                    buffer.erase(0, start);
                    line.content += ' ' + buffer + kLineEndMark;
                }
                line.display += separator + buffer;
            } else if (key.isLetter('C')) {
                line.content += kLineEndMark + buffer + kLineEndMark;
                line.display += " \\" + buffer;
            } else if (key.isLetter('N')) {
                line.content += kNoteStartMark + buffer + kLineEndMark;
                line.display += "\\\\" + buffer;
            } else if (key == kDel) {
                deleteNoteLine(k);
                return;
            } else {
                answered = false;
            }
        }
    }

    const ScreenPosition at = form.entryOf(NoteLine1 + k - 1);
    s.moveCursor(at.row, at.column, true);
    line.content = wrapNoteLine(std::move(line.content));
    line.display = wrapNoteLine(std::move(line.display));
    s.setColours(kBright);
    s.printText(shown(line.display + " "));
    s.setColours(kNormal);
    buffer.clear();
    if (k <= 4 && line.content.size() > kFullNoteLine && line.content.back() == ' ')
        line.content.pop_back();
}

void CaptureForm::deleteNoteLine(int k) {
    form.person.note(k) = NoteLine{};
    const ScreenPosition at = form.entryOf(NoteLine1 + k - 1);
    Screen& s = screen();
    s.moveCursor(at.row, at.column);
    s.printText(std::string(kNoteWidth, ' '));
    window.capture.clear();
}

void CaptureForm::typeNoteText(int k) {
    const std::size_t length = form.person.note(k).content.size();
    Screen& s = screen();
    const int starColumn = std::min(1 + static_cast<int>(length), 80);
    s.moveCursor(6 + k, starColumn);
    s.printText("*");
    std::string typed = console.readLine(typingRoom(6 + k, starColumn + 1));
    if (typed.size() >= kNoteWidth) typed.resize(kNoteWidth);
    if (typed.size() + length >= kNoteWidth) {
        const std::size_t keep = length < kNoteWidth - 1 ? kNoteWidth - 1 - length : 0;
        typed.resize(std::min(typed.size(), keep));
        while (!typed.empty() && typed.back() != ' ') typed.pop_back();
        if (!typed.empty()) typed.pop_back();
    }
    window.capture = typed;
    form.typedEntry = true;
    const ScreenPosition at = form.entryOf(NoteLine1 + k - 1);
    s.moveCursor(at.row, at.column);
}

}  // namespace gleaner
