#!/bin/sh
# A user names a text file, chooses PAF output, pages and scrolls through the text, opens and
# closes the help, and leaves with Esc.
. "$(dirname "$0")/lib/journey.sh"

i=1
while [ "$i" -le 60 ]; do echo "Line number $i of the parish register"; i=$((i + 1)); done \
    > "$WORK/register.txt"
mkdir "$WORK/paf"

start_program "$1"
start_with_new_paf_set register.txt
[ "$(row 13)" = "Line number 1 of the parish register" ] || fail "first page"
expect_file TXTIN

keys NPage
wait_for "Line number 13 of"
[ "$(row 13)" = "Line number 13 of the parish register" ] || fail "second page"
repeat_key 14 Down
wait_for "Line number 27 of"
[ "$(row 24)" = "Line number 27 of the parish register" ] || fail "scrolled line"
keys PPage
wait_for "Line number 4 of"

keys H
wait_for "PRESS <ESC> OR <ENTER> TO EXIT HELP"
keys Enter
wait_for "<ESC> to DOS"
[ "$(row 13)" = "Line number 4 of the parish register" ] || fail "page after help"

keys Escape
expect_status 0
expect_terminal_restored
expect_no_file TXTIN
