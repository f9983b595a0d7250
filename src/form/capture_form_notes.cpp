#include <algorithm>
#include <vector>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"
#include "form/capture_form.hpp"
#include "form/field_set.hpp"
#include "text/screen_texts.hpp"
#include "text/window_rows.hpp"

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

// A captured piece as the note content holds it: a text byte with the code of a mark becomes a
// blank, as the form shows it, so that it cannot end a line or start a note in the filed notes.
std::string withoutMarks(std::string piece) {
    std::replace_if(piece.begin(), piece.end(), isNoteMark, ' ');
    return piece;
}

// A piece stored as a new note, as the N answer stores it; into an empty note line 1 it goes
// as the first note, with no mark before it.
void appendNewNote(NoteLine& line, int k, std::string_view piece) {
    if (k == 1 && line.content.empty()) {
        line.content = " " + withoutMarks(std::string(piece)) + kLineEndMark;
        line.display = std::string(piece);
    } else {
        line.content += kNoteStartMark + withoutMarks(std::string(piece)) + kLineEndMark;
        line.display += "\\\\" + std::string(piece);
    }
}

// The display text of a note content: the marks shown as the separators they stand for, and
// without the blank that leads the first note of line 1. Used where a cut content no longer
// matches the display built piece by piece, so that the line shows what is filed.
std::string displayOf(std::string_view content, int k) {
    std::string display;
    std::size_t i = k == 1 && content.starts_with(' ') ? 1 : 0;
    for (; i < content.size(); ++i) {
        const char c = content[i];
        if (c == kNoteStartMark) {
            display += "\\\\";
        } else if (c == kLineEndMark && i == 0) {
            display += " \\";  // a line that starts with a continued note
        } else if (c == kLineEndMark && i + 1 < content.size() && content[i + 1] == kLineEndMark) {
            display += " \\";  // the end of one piece and the start of a continued one
            ++i;
        } else if (c != kLineEndMark ||
                   (i + 1 < content.size() && content[i + 1] != kNoteStartMark)) {
            display += c;
        }
    }
    // A separator two characters wide for a one-byte mark can leave a blank beyond the line.
    while (cellsOf(display) > kNoteWidth + 1 && display.back() == ' ') display.pop_back();
    return display;
}

// Where a note content longer than a line is cut (a byte offset): after the last blank among
// its cells 60 to 78, or after cell 78 when there is none there.
std::size_t cutPoint(std::string_view content) {
    const std::size_t end = bytesFitting(content, kNoteWidth);
    std::size_t at = end;
    for (std::size_t back = 0; back <= kNoteWidth - kWrapSearchStart && at > 0; ++back) {
        if (content[at - 1] == ' ') return at;
        at = lastCharacterStart(content.substr(0, at));
    }
    return end;
}

}  // namespace

std::string wrapNoteLine(std::string text) {
    if (cellsOf(text) <= kNoteWidth) return text;
    text.resize(cutPoint(text));
    if (text.back() == ' ') text.push_back(' ');
    return text;
}

namespace {

// A note content longer than a line, as the lines that hold it: each cut where cutPoint says,
// so that the lines joined give the content again, as the writers join them.
std::vector<std::string> cutIntoLines(std::string content) {
    std::vector<std::string> lines;
    while (cellsOf(content) > kNoteWidth) {
        const std::size_t cut = cutPoint(content);
        lines.push_back(content.substr(0, cut));
        content.erase(0, cut);
    }
    lines.push_back(std::move(content));
    return lines;
}

}  // namespace

bool CaptureForm::storeNoteLine(int k) {
    NoteLine& line = form.person.note(k);
    std::string& buffer = window.mark.capture;
    Screen& s = screen();
    const NoteLine before = line;

    if (k == 1 && line.content.empty()) {
        appendNewNote(line, k, buffer);
    } else {
        const std::string separator = line.content.empty() ? "" : " ";
        s.moveCursor(kKeyLineRow, 1, false);
        console.beep();
        printKeyLine(s, kNotePromptLine);
        for (bool answered = false; !answered;) {
            const Key key = console.waitKey();
            answered = true;
            if (key.isLetter('L')) {
                if (line.content.empty()) {
                    line.content = withoutMarks(buffer) + kLineEndMark;
                } else {
                    while (!line.content.empty() && isControl(line.content.back()))
                        line.content.pop_back();
                    std::size_t start = 0;
                    while (start < buffer.size() && isControl(buffer[start])) ++start;
                    buffer.erase(0, start);
                    line.content += ' ' + withoutMarks(buffer) + kLineEndMark;
                }
                line.display += separator + buffer;
            } else if (key.isLetter('C')) {
                line.content += kLineEndMark + withoutMarks(buffer) + kLineEndMark;
                line.display += " \\" + buffer;
            } else if (key.isLetter('N')) {
                appendNewNote(line, k, buffer);
            } else if (key == kDel) {
                deleteNoteLine(k);
                return true;
            } else {
                answered = false;
            }
        }
    }
    buffer.clear();
    const std::size_t stored = line.content.size();

    if (cellsOf(line.content) > kNoteWidth) {
        // The blanks that end the piece go first; what is still too long for the line goes on
        // into the next note lines, and the lines after them move down.
        const std::size_t end = line.content.find_last_not_of(' ', line.content.size() - 2);
        line.content.erase(end + 1, line.content.size() - 2 - end);
    }
    if (cellsOf(line.content) > kNoteWidth) {
        std::vector<std::string> pieces = cutIntoLines(std::move(line.content));
        std::vector<NoteLine> later;
        for (int j = k + 1; j <= kNoteLines; ++j)
            if (!form.person.note(j).content.empty()) later.push_back(form.person.note(j));
        if (k - 1 + pieces.size() + later.size() > static_cast<std::size_t>(kNoteLines)) {
            line = before;
            return false;
        }
        int j = k;
        for (std::string& piece : pieces) {
            NoteLine& into = form.person.note(j);
            into.display = displayOf(piece, j);
            into.content = std::move(piece);
            ++j;
        }
        for (NoteLine& moved : later) form.person.note(j++) = std::move(moved);
        for (; j <= kNoteLines; ++j) form.person.note(j) = NoteLine{};
        for (j = k; j <= kNoteLines; ++j) showNoteLine(j);
        return true;
    }
    line.display = line.content.size() < stored ? displayOf(line.content, k)
                                                : wrapNoteLine(std::move(line.display));
    showNoteLine(k);
    if (k <= 4 && cellsOf(line.content) > kFullNoteLine && line.content.back() == ' ')
        line.content.pop_back();
    return true;
}

void CaptureForm::showNoteLine(int k) {
    Screen& s = screen();
    const ScreenPosition at = form.entryOf(noteLineField(k));
    s.moveCursor(at.row, at.column, true);
    s.setColours(kBright);
    // The rest of the row is blanked too, so no echo of typed text stays beside the line.
    std::string row = shown(form.person.note(k).display + " ");
    const std::size_t cells = cellsOf(row);
    if (cells < kNoteWidth) row.append(kNoteWidth - cells, ' ');
    s.printText(row);
    s.setColours(kNormal);
}

bool CaptureForm::addNote(std::string_view piece) {
    int k = 1;  // after the last note line in use, so that notes stay in the order stored
    for (int used = 1; used <= kNoteLines; ++used) {
        if (!form.person.note(used).content.empty()) k = used;
    }
    for (; k <= kNoteLines; ++k) {
        NoteLine line = form.person.note(k);
        appendNewNote(line, k, piece);
        if (cellsOf(line.content) > kNoteWidth || cellsOf(line.display) > kNoteWidth) continue;
        form.person.note(k) = std::move(line);
        showNoteLine(k);
        return true;
    }
    return false;
}

void CaptureForm::removeNoteStartingWith(std::string_view start) {
    for (int k = 1; k <= kNoteLines; ++k) {
        NoteLine& line = form.person.note(k);
        std::string& content = line.content;
        // A note begins after a note start mark, or as line 1's first note after its blank.
        std::size_t at = content.find(kNoteStartMark + std::string(start));
        if (k == 1 && content.starts_with(" " + std::string(start))) at = 0;
        if (at == std::string::npos) continue;
        const std::size_t end = content.find(kNoteStartMark, at + 1);
        content.erase(at, end == std::string::npos ? std::string::npos : end - at);
        if (k == 1 && at == 0 && content.starts_with(kNoteStartMark)) content[0] = ' ';
        if (content.empty() || content == std::string(1, kLineEndMark)) {
            line = NoteLine{};
        } else {
            line.display = displayOf(content, k);
        }
        showNoteLine(k);
        return;
    }
}

void CaptureForm::deleteNoteLine(int k) {
    form.person.note(k) = NoteLine{};
    form.person.from(noteLineField(k)) = MarkedFrom{};
    const ScreenPosition at = form.entryOf(noteLineField(k));
    Screen& s = screen();
    s.moveCursor(at.row, at.column);
    s.printText(std::string(kNoteWidth, ' '));
    window.mark.capture.clear();
}

void CaptureForm::typeNoteText(int k) {
    const std::size_t length = cellsOf(form.person.note(k).content);
    Screen& s = screen();
    const int starColumn = std::min(1 + static_cast<int>(length), 80);
    s.moveCursor(6 + k, starColumn);
    s.printText("*");
    // Typing stops where a store would begin to cut: the typed piece and the two marks it
    // brings must fit in the line beside what it holds, so all that is shown is kept.
    const std::size_t room = length + 2 < kNoteWidth ? kNoteWidth - 2 - length : 0;
    window.mark.capture = console.readLine(room);
    const ScreenPosition at = form.entryOf(noteLineField(k));
    s.moveCursor(at.row, at.column);
}

}  // namespace gleaner
