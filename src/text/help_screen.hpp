#pragma once
// The help screen's lines, shown on rows 12-24 over the key line and the text window.
#include <array>
#include <string_view>

namespace gleaner {

inline constexpr std::string_view kHelpHeading =
    "                PRESS <ESC> OR <ENTER> TO EXIT HELP                         ";

inline constexpr std::array<std::string_view, 12> kHelpLines = {
    "\x1a or \x1b moves one space in lower window or one field in upper window.",
    "\x18 or \x19 moves one line in lower and upper windows.",
    "TAB right 10 spaces, Shift TAB left 10 spaces in lower window.",
    "<Page Up> text up 12 lines in lower window, to field 1 in upper window",
    "<Page Down> text down 12 lines in lower window, to notes in upper window",
    "<Home> moves to beginning of line in lower window.",
    "<End>  moves to end of line (column 80) in lower window.",
    "<B> starts block, <E> ends block, <F> saves upper window data to file.",
    "<H> gets this help screen from lower window. ",
    "<DEL>ete deletes entry in upper window.  ",
    "<ESC> exits to DOS from lower window or returns from HELP",
    "<ENTER> stores data and returns to lower window, returns to window from HELP.",
};

}  // namespace gleaner
