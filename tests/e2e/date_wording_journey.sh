#!/bin/sh
# A date marked in the text that is not one date ("between 1850 and 1855") shows See Notes in
# DOB, and its wording lands in the notes on screen and in the GEDCOM file; a date in another
# language is read and filed as the date it states.
. "$(dirname "$0")/lib/journey.sh"

printf 'Smith born between 1850 and 1855\r\nbapt. 20 septembre 1852\r\n' > "$WORK/story.txt"

start_program "$1"
start_with_gedcom "story.txt"
answer_gedcom_header "Parish register"
wait_for "<ESC> to DOS"
wait_for "Smith born between"

# The surname: B, four times Right, E, Enter.
keys B Right Right Right Right E
wait_for "See No<T>es"
keys Enter
wait_for "SMITH"

# "between 1850 and 1855" (21 characters from column 12) into DOB, field 7.
repeat_key 6 Right
keys B
repeat_key 20 Right
keys E
wait_for "See No<T>es"
repeat_key 6 Right
keys Enter
wait_for "DOB: between 1850 and 1855"
row 3 | grep -qF "DOB : See Notes" || fail "DOB does not show See Notes"

# "20 septembre 1852" (17 characters from column 7 of row 14) into DCHR, field 12.
keys Down Home
repeat_key 6 Right
keys B
repeat_key 16 Right
keys E
wait_for "See No<T>es"
repeat_key 11 Right
keys Enter
wait_for "DCHR:  20 Sep 1852"

keys F
wait_for "SEX has not been entered"
keys M
wait_gone "SMITH"
keys Escape
expect_status 0

ged="$WORK/OUT.GED"
tr -d '\r' < "$ged" > "$WORK/out.txt"
grep -q "^2 DATE See Notes\$" "$WORK/out.txt" || fail "the birth date is not See Notes"
grep -q "^2 DATE  20 Sep 1852\$" "$WORK/out.txt" || fail "the christening date is not 20 Sep 1852"
grep -q "NOTE.*DOB: between 1850 and 1855" "$WORK/out.txt" || fail "the wording is not in a note"
echo "date wording journey passed"
