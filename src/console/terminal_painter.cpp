#include "console/terminal_painter.hpp"

#include <curses.h>

#include <utility>

#include "charset/cp437.hpp"
#include "charset/pc_characters.hpp"
#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"

namespace gleaner {

namespace {

constexpr int kBoldBit = 1;
constexpr int kReverseBit = 2;

// Changed cells this close behind the last one drawn on a row are reached by drawing the
// unchanged ones between: cheaper than a cursor address of about eight bytes.
constexpr int kLongestBridge = 6;

int attributesOf(Colours colours) {
    return (colours.foreground >= 8 ? kBoldBit : 0) | (colours.background != 0 ? kReverseBit : 0);
}

// A terminfo string without its padding ("$<5>", "$<2*/>"): the update goes out in one write,
// so no delay between its parts is needed.
std::string withoutPadding(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '<') {
            const std::size_t end = text.find('>', i);
            if (end != std::string_view::npos &&
                text.substr(i + 2, end - i - 2).find_first_not_of("0123456789.*/") ==
                    std::string_view::npos) {
                i = end;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::string capability(const char* name) {
    const char* text = tigetstr(const_cast<char*>(name));
    if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
    return withoutPadding(text);
}

bool flag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

// What stands for a character that must not reach a terminal as it is.
constexpr char32_t kInvisibleStandIn = 0xFFFD;
// The base a combining mark is drawn on where no character before it takes it.
constexpr char32_t kMarkBase = 0x25CC;

// Whether the character in the cell before a combining mark takes the mark: a character of
// one cell that shows as itself.
bool takesMark(const Cell& before) {
    return !before.rightHalf && kindOf(before.ch) == CharacterKind::Plain;
}

}  // namespace

void appendShownForm(std::string& out, const Cell* before, const Cell& cell, const Cell* after,
                     bool unicode) {
    if (!unicode) {
        const bool heldMark =
            kindOf(cell.ch) == CharacterKind::Mark && before != nullptr && takesMark(*before);
        out += cell.rightHalf || heldMark ? ' ' : asciiLookAlike(cell.ch);
        return;
    }
    if (cell.rightHalf) return;  // drawn with its left half
    switch (kindOf(cell.ch)) {
    case CharacterKind::Control:
        appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(cell.ch)));
        return;
    case CharacterKind::Invisible: appendUtf8(out, kInvisibleStandIn); return;
    case CharacterKind::Mark:
        if (before != nullptr && takesMark(*before)) {
            out += ' ';  // the mark was drawn with the character before it
        } else {
            appendUtf8(out, kMarkBase);
            appendUtf8(out, cell.ch);
        }
        return;
    case CharacterKind::Wide: appendUtf8(out, cell.ch); return;
    case CharacterKind::Plain:
        appendUtf8(out, cell.ch);
        if (after != nullptr && kindOf(after->ch) == CharacterKind::Mark)
            appendUtf8(out, after->ch);
        return;
    }
}

namespace {}  // namespace

TerminalCodes TerminalCodes::fromTerminfo() {
    TerminalCodes codes;
    codes.moveTo = capability("cup");
    codes.plain = capability("sgr0");
    codes.bold = capability("bold");
    codes.reverse = capability("rev");
    codes.hideCursor = capability("civis");
    codes.showCursor = capability("cnorm");
    codes.clearAll = capability("clear");
    codes.moveKeepsAttributes = flag("msgr");
    codes.wrapsAtLastColumn = flag("am") && !flag("xenl");
    return codes;
}

TerminalPainter::TerminalPainter(TerminalCodes codes, bool unicode)
    : codes_(std::move(codes)), unicode_(unicode) {}

void TerminalPainter::moveTo(int row, int column) {
    if (row == cursorRow_ && column == cursorColumn_) return;
    if (!codes_.moveKeepsAttributes) setAttributes(0);
    out_ += withoutPadding(tiparm(codes_.moveTo.c_str(), row, column));
    cursorRow_ = row;
    cursorColumn_ = column;
}

void TerminalPainter::setAttributes(int attributes) {
    if (attributes == attributes_) return;
    if (attributes_ != 0) out_ += codes_.plain;
    if (attributes & kBoldBit) out_ += codes_.bold;
    if (attributes & kReverseBit) out_ += codes_.reverse;
    attributes_ = attributes;
}

void TerminalPainter::putCell(const Screen& screen, int row, int column) {
    const Cell& cell = screen.cell(row + 1, column + 1);
    const Cell* before = column > 0 ? &screen.cell(row + 1, column) : nullptr;
    const Cell* after = column + 1 < kScreenColumns ? &screen.cell(row + 1, column + 2) : nullptr;
    setAttributes(attributesOf(cell.colours));
    appendShownForm(out_, before, cell, after, unicode_);
    // A wide character moves a UTF-8 terminal's cursor over both its cells.
    const int next = unicode_ && kindOf(cell.ch) == CharacterKind::Wide && !cell.rightHalf
                         ? column + 2
                     : unicode_ && cell.rightHalf ? column
                                                  : column + 1;
    // Past the last column the cursor position depends on the terminal.
    cursorRow_ = next < kScreenColumns ? row : -1;
    cursorColumn_ = next;
}

void TerminalPainter::setCursorShown(bool shown) {
    if (cursorShown_ == static_cast<int>(shown)) return;
    out_ += shown ? codes_.showCursor : codes_.hideCursor;
    cursorShown_ = shown;
}

std::string_view TerminalPainter::update(const Screen& screen, int rows, int columns) {
    out_.clear();
    bool everyCell = false;
    if (!known_) {
        out_ += codes_.plain;
        attributes_ = 0;
        cursorShown_ = -1;
        cursorRow_ = -1;
        if (codes_.clearAll.empty()) {
            everyCell = true;
        } else {
            out_ += codes_.clearAll;
            shown_.fill(Cell{});  // a cleared terminal shows blanks in plain attributes
        }
        known_ = true;
    }
    // On a terminal exactly the size of the screen that wraps at its last column, the bottom
    // right cell would scroll the whole terminal: it is left alone there.
    const bool skipCorner =
        codes_.wrapsAtLastColumn && rows == kScreenRows && columns == kScreenColumns;

    const auto shownAt = [&](int r, int c) -> Cell& {
        return shown_[static_cast<std::size_t>(r) * kScreenColumns + static_cast<std::size_t>(c)];
    };
    for (int r = 0; r < kScreenRows; ++r) {
        for (int c = 0; c < kScreenColumns; ++c) {
            const Cell& cell = screen.cell(r + 1, c + 1);
            Cell& was = shownAt(r, c);
            // A character is drawn again when a combining mark after it changed, which it
            // draws; the right half of a wide character is drawn with its left half.
            const bool markAfterChanged =
                c + 1 < kScreenColumns && !(screen.cell(r + 1, c + 2) == shownAt(r, c + 1)) &&
                (kindOf(screen.cell(r + 1, c + 2).ch) == CharacterKind::Mark ||
                 kindOf(shownAt(r, c + 1).ch) == CharacterKind::Mark);
            if (!everyCell && cell == was && !markAfterChanged) continue;
            if (skipCorner && r == kScreenRows - 1 && c == kScreenColumns - 1) continue;
            if (unicode_ && cell.rightHalf && !(cursorRow_ == r && cursorColumn_ == c)) {
                was = cell;  // its left half, drawn just before, covered it
                continue;
            }
            if (cursorRow_ == r && cursorColumn_ < c && c - cursorColumn_ <= kLongestBridge) {
                while (cursorRow_ == r && cursorColumn_ < c) {
                    const int from = cursorColumn_;
                    shownAt(r, from) = screen.cell(r + 1, from + 1);
                    putCell(screen, r, from);
                    if (cursorColumn_ <= from) break;
                }
            }
            if (cursorRow_ != r || cursorColumn_ != c) moveTo(r, c);
            putCell(screen, r, c);
            was = cell;
        }
    }
    setAttributes(0);
    setCursorShown(screen.cursorShown());
    moveTo(screen.cursorRow() - 1, screen.cursorColumn() - 1);
    return out_;
}

std::string_view TerminalPainter::notice(std::span<const std::string_view> lines, int columns) {
    out_.clear();
    out_ += codes_.plain;
    out_ += codes_.clearAll;
    attributes_ = 0;
    cursorRow_ = -1;
    int row = 0;
    for (std::string_view line : lines) {
        moveTo(row++, 0);
        out_ += line.substr(0, static_cast<std::size_t>(columns > 0 ? columns : 0));
        cursorRow_ = -1;
    }
    cursorShown_ = -1;
    setCursorShown(false);
    known_ = false;
    return out_;
}

std::string_view TerminalPainter::goodbye(int rows) {
    out_.clear();
    out_ += codes_.plain;
    out_ += codes_.showCursor;
    attributes_ = 0;
    cursorShown_ = 1;
    moveTo(rows > 0 ? rows - 1 : 0, 0);
    return out_;
}

}  // namespace gleaner
