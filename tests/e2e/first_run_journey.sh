#!/bin/sh
# A newcomer starts the program on the sample text named on the command line and writes
# GEDCOM. Esc with a person on the form asks first: another key goes back to the same screen,
# F files the person, Esc leaves without filing. The exit leaves the form and the key line
# on the screen and the text window blank, and the file ends with one trailer.
. "$(dirname "$0")/lib/journey.sh"

mkdir "$WORK/examples"
cp "$(dirname "$0")/../../examples/county-history.txt" "$WORK/examples/"
guard="The person is not filed:  <F>ile it,  <ESC> leave anyway,  any other key: back"

start_program "$1" examples/county-history.txt
wait_for "Press any key to continue"
keys Space
wait_for "Make Selection by Number"
expect_drawn "of input text file : "
expect_drawn "examples/county-history.txt"
choose_gedcom_output OUT.GED
answer_gedcom_header "Millbrook sample"
wait_for "HISTORY OF MILLBROOK TOWNSHIP"

type_field 0 "Harlan"
keys NPage Down Down Right
wait_for "He was married"
before=$(screen; tmux display-message -p -t "$SESSION" '#{cursor_x},#{cursor_y}')

# Another key: back to the same screen, the person still on the form.
keys Escape
wait_for "$guard"
keys x
wait_for "<ESC> to DOS"
after=$(screen; tmux display-message -p -t "$SESSION" '#{cursor_x},#{cursor_y}')
[ "$before" = "$after" ] || fail "not the same screen after the question"

# F files the person (the sex is asked for first).
keys Escape
wait_for "$guard"
keys F
wait_for "SEX has not been entered"
keys M
wait_gone "HARLAN"

# Esc leaves without filing the next one.
type_field 0 "Moore"
keys Escape
wait_for "$guard"
keys Escape
expect_status 0
expect_no_file TXTIN
row 1 | grep -qF "MOORE" || fail "the form is kept on the last screen"
row 12 | grep -qF "<ESC> to DOS" || fail "the key line is kept on the last screen"
[ -z "$(screen | sed -n '13,25p' | tr -d ' \n')" ] || fail "the text window is not blank"

ged="$WORK/OUT.GED"
[ "$(grep -c '^0 TRLR' "$ged")" = 1 ] || fail "not one trailer"
[ "$(tail -c 8 "$ged" | od -An -c | tr -s ' ')" = " 0 T R L R \r \n" ] || fail "the file does not end with the trailer"
grep -q "^1 NAME   /HARLAN/$(printf '\r')\$" "$ged" || fail "the person filed with F"
! grep -q "MOORE" "$ged" || fail "the person left with Esc was filed"
echo "first run journey passed"
