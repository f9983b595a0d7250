#!/bin/sh
# Accented names from a UTF-8 text: one person marked in the text and one typed, filed into
# a new GEDCOM file and into a new PAF set; then one appended to a file that declares ANSI.
# The GEDCOM file is valid UTF-8 with its CHAR line, the PAF set holds the PC bytes, the ANSI
# file gets Windows-1252, and a line longer than two records is shown whole, as written.
. "$(dirname "$0")/lib/journey.sh"

long="Łódź parish register, a line saved as one paragraph"
while [ "${#long}" -lt 190 ]; do long="$long, more of the same paragraph"; done
printf 'Müller Anna born 1850 at Québec; père Eugène\r\n%s END\r\nlast line\r\n' "$long" > "$WORK/story.txt"

file_person() {
    keys F
    wait_for "SEX has not been entered"
    keys "$1"
    wait_gone "$2"
}

start_program "$1"
start_with_gedcom story.txt
answer_gedcom_header "Registre de Québec"

# Ł and ź have no PC form: they show as they are, and nothing is said of them.
wait_for "Müller Anna born 1850 at Québec; père Eugène"
wait_for "<ESC> to DOS"
# The long line: three records, the last one ending in END.
row 14 | grep -q "^Łódź parish register" || fail "the long line's first record"
row 16 | grep -q "END" || fail "the end of the long line is not shown"

# Person 1, marked: Müller (1-6) into SurName, Anna (8-11) into Giv1, Québec (26-31) into POB1,
# "père Eugène" (34-44) into a note line.
store 6 Enter
wait_for "MÜLLER"
keys Right; store 4 Right Enter
repeat_key 14 Right; store 6 Right Right Right Right Right Right Right Enter
wait_for "Québec"
repeat_key 2 Right; store 11 N Enter
[ "$(row 7)" = "père Eugène" ] || fail "the note line"
file_person F "MÜLLER"

# Person 2, typed: è gets its capital by the Unicode rule; ł is kept as typed.
type_field 0 "Eugène"
wait_for "EUGÈNE"
type_field 1 "Zoëł"
wait_for "Zoëł"
file_person M "EUGÈNE"
keys Escape
expect_status 0
expect_no_file TXTIN

ged="$WORK/OUT.GED"
iconv -f UTF-8 -t UTF-8 "$ged" > /dev/null || fail "the GEDCOM file is not valid UTF-8"
cr=$(printf '\r')
grep -q "^1 CHAR UTF-8$cr\$" "$ged" || fail "no CHAR line"
[ "$(sed -n 6p "$ged")" = "1 CHAR UTF-8$cr" ] || fail "the CHAR line is not the sixth"
grep -q "^1 SOUR Registre de Québec$cr\$" "$ged" || fail "the typed source"
grep -q "^1 NAME Anna  /MÜLLER/$cr\$" "$ged" || fail "the marked person's name"
grep -q "^2 PLAC Québec, , $cr\$" "$ged" || fail "the marked place"
grep -q "^1 NOTE père Eugène$cr\$" "$ged" || fail "the marked note"
grep -q "^1 NAME Zoëł  /EUGÈNE/$cr\$" "$ged" || fail "the typed person's name"

# The same marked person into a new PAF set: the PC bytes.
mkdir "$WORK/paf"
restart_program "$1"
start_with_new_paf_set story.txt "<ESC> to DOS"
store 6 Enter
type_field 1 "Zoë"
file_person F "MÜLLER"
keys Escape
expect_status 0
LC_ALL=C grep -q "$(printf 'M\201ller')" "$WORK/paf/NAME2.DAT" || fail "NAME2.DAT does not hold the PC bytes of Müller"
LC_ALL=C grep -q "$(printf 'Zo\211')" "$WORK/paf/NAME2.DAT" || fail "NAME2.DAT does not hold the PC bytes of Zoë"
LC_ALL=C grep -q "$(printf '\303')" "$WORK/paf/NAME2.DAT" && fail "NAME2.DAT holds UTF-8 bytes"

# Appending to a file that declares ANSI: row 12 says so, and the record is in Windows-1252.
printf '0 HEAD\r\n1 CHAR ANSI\r\n0 TRLR\r\n' > "$WORK/ANSI.GED"
restart_program "$1"
start_with_gedcom story.txt ANSI.GED
wait_for "ppend, or"
keys a
wait_for "own character set, ANSI (Windows-1252)"
keys Space
wait_for "<ESC> to DOS"
type_field 0 "Zoë"
file_person F "ZOË"
keys Escape
expect_status 0
LC_ALL=C grep -q "$(printf '^1 NAME   /ZO\313/\r$')" "$WORK/ANSI.GED" || fail "the appended name is not in Windows-1252"

"$GLEANER" --help | grep -q -- "--encoding NAME" || fail "--help does not list --encoding"
echo "encoding journey passed"
