#pragma once
// The fixed texts of row 12, each 79 characters, printed in reverse from column 1.
#include <algorithm>
#include <string>
#include <string_view>

#include "charset/unicode_text.hpp"
#include "console/keys.hpp"
#include "console/screen.hpp"
#include "text/window_rows.hpp"

namespace gleaner {

// Left, up, down and right arrows of the PC character set.
inline constexpr std::string_view kArrowPrefix = "\x1b\x18\x19\x1a";

inline constexpr std::string_view kTextKeyLine =
    "\x1b\x18\x19\x1a Cursor    <B>egin     <E>nd     <F>ile    <DEL>ete   <ESC> to DOS   <H>elp";
inline constexpr std::string_view kFormKeyLine =
    "\x1b\x18\x19\x1a Cursor   <S>urname    <N>otes    <ENTER>    <INS>ert   <DEL>   See No<T>es";
inline constexpr std::string_view kSexPromptLine =
    "    ** SEX has not been entered.  Press <F>emale, <M>ale, or <C>ontinue **     ";
inline constexpr std::string_view kNotePromptLine =
    "  Continue <L>ine,     <C>ontinue Note,    <N>ew Note,  or   <DEL>ete Line     ";

// The relation keys of the text window and the list screen: the person on the form becomes
// the spouse, a child or a parent of another; the drop key takes the relation back.
inline constexpr char kSpouseKey = '=', kChildKey = '+', kParentKey = '^', kDropRelationKey = '-';
inline bool isRelationKey(Key key) {
    return key.is(kSpouseKey) || key.is(kChildKey) || key.is(kParentKey) ||
           key.is(kDropRelationKey);
}

// Esc in the text window while the person on the form is not filed.
inline constexpr std::string_view kLeaveGuardLine =
    " The person is not filed:  <F>ile it,  <ESC> leave anyway,  any other key: back";

static_assert(kTextKeyLine.size() == 79 && kFormKeyLine.size() == 79 &&
              kSexPromptLine.size() == 79 && kNotePromptLine.size() == 79 &&
              kLeaveGuardLine.size() == 79);

// Prints a text on row 12 from column 1 in reverse colours with a line end, then sets normal
// colours.
inline void printKeyLine(Screen& s, std::string_view line) {
    s.setColours(kReverse);
    s.moveCursor(kKeyLineRow, 1);
    s.printText(line, true);
    s.setColours(kNormal);
}

// The characters a message on row 12 can hold.
inline constexpr std::size_t kMessageWidth = 79;

// A message over the whole of row 12 in the key line's colours: the text, cut or padded to 79
// characters, so that nothing of the line before it shows.
inline void printMessageLine(Screen& s, std::string_view text) {
    // Counted in cells: a letter of several bytes takes one.
    std::string line(text.substr(0, bytesFitting(text, kMessageWidth)));
    line.append(kMessageWidth - std::min(cellsOf(line), kMessageWidth), ' ');
    printKeyLine(s, line);
}

}  // namespace gleaner
