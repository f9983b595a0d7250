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
    "<End>  moves to the last character of the line in lower window.",
    "<B> starts block, <E> ends block, <F> saves upper window data to file.",
    "<H> gets this help screen from lower window. ",
    "<DEL>ete deletes entry in upper window.  ",
    "<ESC> exits to DOS from lower window or returns from HELP",
    "<ENTER> stores data and returns to lower window, returns to window from HELP.",
};

// Row 25 of every page but the last, and the further pages: the keys added to the ones above.
inline constexpr std::string_view kHelpMoreLine =
    "<Page Down> more keys, <Page Up> the page before";

inline constexpr std::array<std::string_view, 12> kHelpMoreLines = {
    "Ctrl \x1a or Ctrl \x1b moves to the next or previous word in lower window.",
    "While marking: Ctrl \x1a marks to the end of the word, Ctrl \x1b takes a word back.",
    "\x1a on column 80 or Ctrl \x1a on a row's last word marks on at the next line.",
    "<W> marks the word under the cursor and goes to the upper window with it.",
    "</> searches the text for a word, <N> finds its next place.",
    "Upper window: <G>iven name, t<I>tle, se<X>, <B>irth, <C>hristening, <D>eath,",
    "  b<U>rial; a digit then picks the part: <G><2> Giv2, <B><3> POB3, <D><1> POD1,",
    "  <N><4> note line 4.",
    "<ESC> in upper window returns to lower window without storing.",
    "<ESC> in lower window asks first while the person on the form is not filed.",
    "While marking: <End> marks to the line's last character, <Home> takes the block",
    "  back to its first cell, <ESC> or \x1b past its first cell lets it go.",
};

inline constexpr std::array<std::string_view, 12> kHelpMarkLines = {
    "<K> marks the word under the cursor, without its punctuation.",
    "<D> marks the date at the cursor, <P> the place, <M> the name.",
    "While a block is marked, a field key stores it there and returns to the text:",
    "  <S>urName, <G>iv1, t<I>tle, se<X>, <B> DOB, <C> DCHR, <D> DOD, b<U>rial DBUR,",
    "  <N> a note line where the whole piece fits (or the first empty one).",
    "  A digit first picks the part: <2><G> Giv2, <3><B> POB3, <1><D> POD1, <4><N>.",
    "A marked name stored with <S> or <G> fills SurName and Giv1 to Giv3 (a title",
    "  goes to Title, a maiden name in brackets to SurName, the married name to",
    "  the notes); a marked place with <B> or <D> fills the four parts of the birth",
    "  or death place.",
    "A note piece longer than its line goes on in the next note lines.",
    "<T> takes back the last person filed, again the one before; not after the run.",
};

// A page of families and sources (GEDCOM output).
inline constexpr std::array<std::string_view, 12> kHelpFamilyLines = {
    "Families (GEDCOM): before filing, the person on the form can be declared",
    "  <=> the spouse, <+> a child, <^> the father or mother (by its sex) of the",
    "  last person filed; <-> drops the relation, so does <DEL>. Row 12 shows it.",
    "<L> lists the persons filed in this run and their families; on the list the",
    "  bar picks another person (or, for <+>, a couple), <ESC> goes back.",
    "While a spouse is declared, the upper window's <M> goes to the marriage date;",
    "  a digit then picks the place part: <M><2> place 1 ... <M><5> place 4.",
    "Each person cites the text: the lines its values were marked from, and the",
    "  words of each marked date and place (a typed value cites nothing).",
    "PAF sets get no families and no sources: each person is filed alone there.",
    "",
    "",
};

inline constexpr std::array<const std::array<std::string_view, 12>*, 4> kHelpPages = {
    &kHelpLines, &kHelpMoreLines, &kHelpFamilyLines, &kHelpMarkLines};

constexpr bool fitsTheRow(const std::array<std::string_view, 12>& lines) {
    for (std::string_view line : lines)
        if (line.size() > 79) return false;
    return true;
}
static_assert(fitsTheRow(kHelpLines) && fitsTheRow(kHelpMoreLines) &&
              fitsTheRow(kHelpFamilyLines) && fitsTheRow(kHelpMarkLines) &&
              kHelpMoreLine.size() <= 79);

}  // namespace gleaner
