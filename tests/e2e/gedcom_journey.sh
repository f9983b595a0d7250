#!/bin/sh
# GEDCOM output from end to end: create a GEDCOM file, file two persons and leave with Esc;
# start again, append one more person; the file holds three individual records numbered 1
# to 3 between one header and one trailer.
. "$(dirname "$0")/lib/journey.sh"

printf 'Smith John of Boston\r\nJones Mary of Salem\r\nBrown Peter\r\n' > "$WORK/story.txt"

start_program "$1"
start_with_gedcom story.txt
answer_gedcom_header "Parish register"
wait_for "<ESC> to DOS"
wait_for "Smith John of Boston"

# Person 1: the surname marked in the text (B, four times Right, E, Enter), the given name
# typed; F asks for the sex.
keys B Right Right Right Right E
wait_for "See No<T>es"
keys Enter
wait_for "SMITH"
type_field 1 "John"
keys F
wait_for "SEX has not been entered"
keys M
wait_gone "SMITH"

# Person 2: typed, with the sex set in the form.
type_field 0 "Jones"
type_field 1 "Mary"
keys E
wait_for "See No<T>es"
repeat_key 5 Right
keys F
wait_for "<ESC> to DOS"
keys F
wait_gone "JONES"
keys Escape
expect_status 0
expect_no_file TXTIN

# Start again and append person 3.
restart_program "$1"
start_with_gedcom story.txt
wait_for "already exists."
wait_for "ppend, or"
keys a
wait_for "<ESC> to DOS"
type_field 0 "Brown"
keys F
wait_for "SEX has not been entered"
keys M
wait_gone "BROWN"
keys Escape
expect_status 0
expect_no_file TXTIN
expect_no_file GED.TEM

ged="$WORK/OUT.GED"
[ "$(grep -c '^0 HEAD' "$ged")" = 1 ] || fail "not one header"
[ "$(grep -c '^0 TRLR' "$ged")" = 1 ] || fail "not one trailer"
[ "$(tail -c 8 "$ged" | od -An -c | tr -s ' ')" = " 0 T R L R \r \n" ] || fail "the file does not end with the trailer"
[ "$(grep -a '@ INDI' "$ged" | tr -d '\r' | tr '\n' ' ')" = "0 @I1@ INDI 0 @I2@ INDI 0 @I3@ INDI " ] ||
    fail "individual records not numbered 1 to 3"
grep -q "^1 NAME John  /SMITH/$(printf '\r')\$" "$ged" || fail "person 1 not as filed"
grep -q "^1 NAME Mary  /JONES/$(printf '\r')\$" "$ged" || fail "person 2 not as filed"
grep -q "^1 NAME   /BROWN/$(printf '\r')\$" "$ged" || fail "person 3 not as filed"
[ "$(tr -cd '\n' < "$ged" | wc -c)" = "$(tr -cd '\r' < "$ged" | wc -c)" ] || fail "a line does not end in CR LF"
echo "gedcom journey passed"
