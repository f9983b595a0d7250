#!/bin/sh
# A long date typed into DOB and one marked in the text are both read whole; with --dates dmy
# a date of numbers alone is read day first, and the help screen says so.
. "$(dirname "$0")/lib/journey.sh"

printf 'Jones bapt. the 9th day of the 11th mo. 1672 at the meeting\r\n' > "$WORK/story.txt"

start_program "$1" --dates dmy
start_with_gedcom "story.txt"
answer_gedcom_header "Friends' register"
wait_for "<ESC> to DOS"
wait_for "Jones bapt."

# The surname, then "the 9th day of the 11th mo. 1672" (32 characters from column 13) into DCHR.
store 5 Enter
wait_for "JONES"
keys Home
repeat_key 12 Right
store 32 C Enter
wait_for "DCHR:  9 Jan 1672/1673"

# Typed into DOB: 36 characters on row 12, read whole.
type_field 6 "on the fourteenth day of May 1671 AD"
wait_for "DOB :  14 May 1671"
# Typed day first: 01/12/1850 is 1 December.
type_field 12 "01/12/1850"
wait_for "DOD :  1 Dec 1850"

# The help screen's last page says which order is in use.
keys H
wait_for "PRESS <ESC> OR <ENTER> TO EXIT HELP"
keys NPage NPage NPage   # the last page
wait_for "read day first: 01/12/1850 is 1 Dec"
keys Escape
wait_for "<ESC> to DOS"

keys F
wait_for "SEX has not been entered"
keys M
wait_gone "JONES"
keys Escape
expect_status 0

tr -d '\r' < "$WORK/OUT.GED" > "$WORK/out.txt"
grep -q "^2 DATE  14 May 1671\$" "$WORK/out.txt" || fail "the birth date is not 14 May 1671"
grep -q "^2 DATE  9 Jan 1672/1673\$" "$WORK/out.txt" || fail "the christening date is not 9 Jan 1672/1673"
grep -q "^2 DATE  1 Dec 1850\$" "$WORK/out.txt" || fail "the death date is not 1 Dec 1850"
echo "long dates journey passed"
