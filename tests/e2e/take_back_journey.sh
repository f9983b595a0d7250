#!/bin/sh
# A user files three persons, takes back the last two with T (the second time the form holds
# the person taken back first, so row 12 says it is dropped), mends the one on the form and
# files it again, then leaves. The PAF set, and in a second run the GEDCOM file, hold the
# first person and the mended one, nothing of the two taken back.
. "$(dirname "$0")/lib/journey.sh"

printf 'Register of the parish of Salem\r\n' > "$WORK/register.txt"
mkdir "$WORK/paf"

file_person() {  # surname, given name, the answer to the SEX prompt
    type_field 0 "$1"
    type_field 1 "$2"
    keys F
    wait_for "SEX has not been entered"
    keys "$3"
    wait_gone "SurName : $(echo "$1" | tr a-z A-Z)"
}

take_back() {  # the question row 12 asks first, the surname that comes back
    keys T
    wait_for "$1"
    keys T
    wait_for "Taken back: "
    wait_for "SurName : $2"
}

file_take_back_mend() {
    file_person Smith John M
    file_person Jones Mary F
    file_person Brown Zed M
    take_back "Take back Zed BROWN?  <T> take it back" BROWN
    [ "$(row 1 | sed "s/ *Giv2:.*//")" = "SurName : BROWN              Giv1: Zed" ] || fail "the form after the take-back"
    take_back "Drop the form and take back Mary JONES?" JONES
    type_field 1 Maria
    keys F
    wait_for "SEX has not been entered"
    keys F
    wait_gone "SurName : JONES"
    keys T
    wait_for "Take back Maria JONES?"
    keys Escape   # any other key: no
    wait_for "<ESC> to DOS"
    keys Escape
    expect_status 0
}

start_program "$1"
start_with_new_paf_set register.txt
file_take_back_mend
got=$("${GLEANER_PAF_DUMP:?}" "$WORK/paf") || fail "the reader refused the set: $got"
expected='counts 2 5 1
tree John Jones Maria NAME Smith
1 M Smith John - dob 00000000 note 0 "         0         "
2 F Jones Maria - dob 00000000 note 0 "         0         "'
[ "$got" = "$expected" ] || fail "the set reads back as
$got
expected
$expected"

restart_program "$1"
start_with_gedcom register.txt
answer_gedcom_header Salem
wait_for "<ESC> to DOS"
file_take_back_mend
got=$(tr -d '\r' < "$WORK/OUT.GED" | grep -v '^1 DATE\|^1 SOUR\|^1 DEST\|^1 FILE\|^1 CHAR')
expected="0 HEAD
1 GEDC
2 VERS 5.5.1
2 FORM LINEAGE-LINKED
1 SUBM @U1@
0 @U1@ SUBM
1 NAME $(grep -o '^1 NAME .*' "$WORK/OUT.GED" | head -n 1 | cut -c8- | tr -d '\r')
0 @I1@ INDI
1 NAME John  /SMITH/
1 SEX M
0 @I2@ INDI
1 NAME Maria  /JONES/
1 SEX F
0 TRLR"
[ "$got" = "$expected" ] || fail "OUT.GED holds
$got
expected
$expected"
