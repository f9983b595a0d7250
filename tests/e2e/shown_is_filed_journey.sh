#!/bin/sh
# What the form shows is what is filed: typing stops at what a field and a note line keep, a
# long place is cut with a word on row 12, and the GEDCOM record holds exactly the values the
# form showed.
. "$(dirname "$0")/lib/journey.sh"

printf 'Smith Johann of Slippery Rock township, farmer\r\nsecond line\r\n' > "$WORK/story.txt"

start_program "$1"
start_with_gedcom "story.txt"
answer_gedcom_header "Parish register"
wait_for "Slippery Rock township"

# SurName typed; 25 characters typed into Giv1 keep 17, and the Giv2 label stays.
keys E; wait_for "See No<T>es"
keys IC; type_text "Smith"; keys Enter
wait_for "<ESC> to DOS"
keys E; wait_for "See No<T>es"
keys Right IC; type_text "Johannfriedrichwilhelmxyz"; keys Enter
wait_for "<ESC> to DOS"
row 1 | grep -qF "Giv1: Johannfriedrichwi Giv2:" || fail "Giv1 does not show its 17 characters"

# A 90-character note typed into note line 1 keeps what the line holds.
note=$(printf 'word%.0s ' $(seq 18))
keys E; wait_for "See No<T>es"
keys n IC; type_text "$note"; keys Enter
wait_for "<ESC> to DOS"
shown_note=$(row 7 | sed 's/ *$//')
[ "${#shown_note}" -eq 76 ] || fail "note line shows ${#shown_note} characters"
[ "$(row 8 | tr -d ' ')" = "" ] || fail "the note ran onto row 8"

# "Slippery Rock township" (22 characters, from column 17) into POB1: cut, and said so.
keys Home; repeat_key 16 Right
keys B; repeat_key 21 Right; keys E
wait_for "See No<T>es"
repeat_key 7 Right; keys Enter
wait_for "Cut to 17 characters: Slippery Rock tow"
row 3 | grep -qF "POB1: Slippery Rock tow POB2:" || fail "POB1 not shown as cut"
shown_giv1=$(row 1 | cut -c36-52 | sed 's/ *$//')
shown_place=$(row 3 | cut -c36-52 | sed 's/ *$//')

keys F
wait_for "SEX has not been entered"
keys C
wait_gone "SMITH"
keys Escape
expect_status 0

ged="$WORK/OUT.GED"
grep -q "^1 NAME $shown_giv1  /SMITH/$(printf '\r')\$" "$ged" || fail "the name is not as shown"
grep -q "^2 PLAC $shown_place, , $(printf '\r')\$" "$ged" || fail "the place is not as shown"
# The writer spreads a long note over NOTE and CONT lines; together they hold the shown text.
# Only the person's record: the source record has a note of its own.
filed_note=$(awk '/^0 /{indi = ($0 ~ /INDI/)} indi' "$ged" | grep -a -e '^1 NOTE ' -e '^2 CONT ' | tr -d '\r\n' | sed 's/^1 NOTE //; s/2 CONT //g; s/ *$//')
[ "$filed_note" = "$shown_note" ] || fail "the note is not as shown: $filed_note"
echo "shown is filed journey passed"
