#!/bin/sh
# A user creates a PAF set in a new directory, marks two persons in the text (names, dates,
# places and a note each), files them, and leaves with Esc. A small reader then checks the
# set: the counts, the order of the name tree, the packed dates and the notes.
. "$(dirname "$0")/lib/journey.sh"

{
    echo "SMITH John born 12 May 1870 in Boston; a farmer"
    echo "Smith Mary born abt 1872 in Boston; a weaver"
    i=1
    while [ "$i" -le 20 ]; do echo "Register entry $i"; i=$((i + 1)); done
} > "$WORK/register.txt"
mkdir "$WORK/paf"

start_program "$1"
start_with_new_paf_set register.txt
expect_file paf/INDIV2.DAT

file_person() {
    keys F
    wait_for "SEX has not been entered"
    keys "$1"
    wait_gone "SurName : SMITH"
}

# The cursor starts at row 13, column 1, and lands right after each stored block.
store 5 Enter                                          # SMITH, columns 1-5
keys Right; store 4 Right Enter                        # John, 7-10, into Giv1
repeat_key 6 Right; store 11 Down Down Enter           # the date, 17-27, into DOB
wait_for "DOB :  12 May 1870"
repeat_key 4 Right; store 6 Right Right Right Right Right Right Right Enter   # Boston into POB1
repeat_key 2 Right; store 8 N Enter                    # "a farmer" into note line 1
[ "$(row 7)" = "a farmer" ] || fail "the note line"
file_person M
[ "$(row 13)" = "SMITH John born 12 May 1870 in Boston; a farmer" ] || fail "the same page after filing"

keys Down
store 5 Enter
keys Right; store 4 Right Enter
repeat_key 6 Right; store 8 Down Down Enter            # abt 1872, 17-24
repeat_key 4 Right; store 6 Right Right Right Right Right Right Right Enter   # Boston, 29-34
repeat_key 2 Right; store 8 N Enter                    # "a weaver", 37-44
file_person F

keys Escape
expect_status 0
expect_no_file TXTIN

# The tests' PAF reader prints the set (ctest names the tool).
got=$("${GLEANER_PAF_DUMP:?}" "$WORK/paf") || fail "the reader refused the set: $got"
expected='counts 2 5 3
tree Boston John Mary NAME SMITH
1 M SMITH John Boston dob 74e2b200 note 2 " a farmer"
2 F SMITH Mary Boston dob 75000100 note 3 " a weaver"'
[ "$got" = "$expected" ] || fail "the set reads back as
$got
expected
$expected"
