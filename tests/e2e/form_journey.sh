#!/bin/sh
# A user marks a surname, a date and a state in the text, stores each into its field, sees
# them on the form, and clears the form with Del: the same text page comes back.
. "$(dirname "$0")/lib/journey.sh"

{
    i=1
    while [ "$i" -le 12 ]; do echo "Register entry $i"; i=$((i + 1)); done
    echo "John SMITH born 12 May 1870 in Ohio"
    echo "Mary JONES born abt 1872 in Indiana"
    i=15
    while [ "$i" -le 30 ]; do echo "Register entry $i"; i=$((i + 1)); done
} > "$WORK/register.txt"
mkdir "$WORK/paf"

start_program "$1"
start_with_new_paf_set register.txt
keys NPage
wait_for "John SMITH born"

# The cursor is on row 13, column 1. SMITH is columns 6-10.
repeat_key 5 Right
keys B; repeat_key 4 Right; keys E
wait_for "<S>urname"
keys Enter
wait_for "SurName : SMITH"

# After the store the cursor is right after the block, on column 11; the date is 17-27.
repeat_key 6 Right
keys B; repeat_key 10 Right; keys E
wait_for "<S>urname"
keys Down Down Enter
wait_for "DOB :  12 May 1870"

# The state is columns 32-35; it goes into POB3, three rows down.
repeat_key 4 Right
keys B; repeat_key 3 Right; keys E
wait_for "<S>urname"
keys Down Down Down Enter
wait_for "POB3: OH"
[ "$(row 13)" = "John SMITH born 12 May 1870 in Ohio" ] || fail "the text as it was marked"

keys DC
wait_gone "SMITH   "
wait_gone "POB3: OH"
[ "$(row 13)" = "John SMITH born 12 May 1870 in Ohio" ] || fail "the same page after clearing"
row 1 | grep -q "^SurName : *Giv1:" || fail "SurName is empty again"

keys Escape
expect_status 0
expect_no_file TXTIN
