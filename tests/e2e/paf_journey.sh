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

# The reader: each file as one decimal byte per line, behind a line naming it.
bytes() { od -An -v -tu1 "$1" | tr -s ' ' '\n' | sed '/^$/d'; }
got=$({
    echo I; bytes "$WORK/paf/INDIV2.DAT"
    echo N; bytes "$WORK/paf/NAME2.DAT"
    echo T; bytes "$WORK/paf/NOTES2.DAT"
} | LC_ALL=C awk '
    /^[INT]$/ { f = $0; size[f] = 0; next }
    { b[f, size[f]++] = $1 + 0 }
    function bad(why) { print "refused: " why; failed = 1; exit 1 }
    function i16(f, o,   v) { v = b[f, o] + 256 * b[f, o + 1]; return v > 32767 ? v - 65536 : v }
    function text(f, o, len,   i, s) {
        s = ""
        for (i = 0; i < len && b[f, o + i] != 0; i++) s = s sprintf("%c", b[f, o + i])
        return s
    }
    # The count in bytes first..last of record 1: digits and blanks only.
    function count(f, first, last,   i, s, c) {
        s = ""
        for (i = first - 1; i < last; i++) { c = b[f, i]; if (c != 32) s = s sprintf("%c", c) }
        if (s !~ /^[0-9]+$/) bad(f " count " s)
        return s + 0
    }
    function name(node) { return node == 0 ? "-" : text("N", node * 21 + 2, 17) }
    function hex(f, o, n,   i, s) { s = ""; for (i = 0; i < n; i++) s = s sprintf("%02x", b[f, o + i]); return s }
    END {
        if (failed) exit 1
        people = count("I", 1, 10); names = count("N", 2, 11); blocks = count("T", 2, 11)
        if (size["I"] < (people + 1) * 92) bad("INDIV2.DAT count beyond the file")
        if (size["N"] < (names + 1) * 21) bad("NAME2.DAT count beyond the file")
        if (size["T"] < (blocks + 1) * 256) bad("NOTES2.DAT count beyond the file")
        for (n = 1; n <= names; n++)
            for (side = 0; side <= 19; side += 19) {
                l = i16("N", n * 21 + side)
                if (l < 0 || l > names) bad("node " n " links beyond the count")
            }
        # Tree order, left subtree first; every node met once.
        order = ""; sp = 0; node = 1; steps = 0; last = ""
        while (node != 0 || sp > 0) {
            while (node != 0) {
                if (seen[node]++) bad("the tree loops at node " node)
                stack[++sp] = node; node = i16("N", node * 21)
            }
            node = stack[sp--]
            if (last != "" && !(toupper(last) < toupper(name(node)))) bad("tree out of order at " name(node))
            last = name(node); order = order " " last
            node = i16("N", node * 21 + 19)
        }
        print "counts " people " " names " " blocks
        print "tree" order
        for (k = 1; k <= people; k++) {
            r = k * 92
            split("0 2 4 6 8 15 17 19 21 39 41 43 45", at, " ")
            for (p in at) {
                l = i16("I", r + at[p])
                if (l < 0 || l > names) bad("individual " k " names a node beyond the count")
            }
            note = i16("I", r + 90)
            if (note < 0 || note > blocks) bad("individual " k " links a note beyond the count")
            printf "%d %s %s %s %s dob %s note %d \"%s\"\n", k, sprintf("%c", b["I", r + 10]), \
                name(i16("I", r)), name(i16("I", r + 2)), name(i16("I", r + 15)), hex("I", r + 11, 4), \
                note, text("T", note * 256 + 2, 126)
        }
    }') || fail "the reader refused the set: $got"
expected='counts 2 5 3
tree Boston John Mary NAME SMITH
1 M SMITH John Boston dob 74e2b200 note 2 " a farmer"
2 F SMITH Mary Boston dob 75000100 note 3 " a weaver"'
[ "$got" = "$expected" ] || fail "the set reads back as
$got
expected
$expected"
