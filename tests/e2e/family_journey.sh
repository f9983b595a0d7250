#!/bin/sh
# Families and sources from end to end on the sample county history: Josiah Harlan, his wife
# with their marriage date and place, his parents and three children into a new GEDCOM file;
# then a second run appends a couple to it. Each value is marked in the text, so the records
# cite the lines it came from. With GLEANER_KEEP=DIR the two files are kept there.
. "$(dirname "$0")/lib/journey.sh"

cp "$(dirname "$0")/../../examples/county-history.txt" "$WORK/county.txt"

# Each key, with a short pause after it.
press() { keys "$@"; }
# Searches the text for the words.
find_text() {
    keys /
    wait_for "Search for:"
    type_text "$1"
    keys Enter
    wait_gone "Search for:"
}
# Ends a person: F, and the sex asked for.
file_person() {
    keys F
    wait_for "SEX has not been entered"
    keys "$1"
    wait_for "<ESC> to DOS"   # the key line again: the form is clear, no relation stands
    sleep 0.3
}
# The list of the run's persons, the bar moved by the keys given, then the relation key.
pick_on_list() {
    rel=$1; shift
    keys L
    wait_for "PERSONS FILED IN THIS RUN"
    keys "$@" "$rel"
    wait_gone "PERSONS FILED IN THIS RUN"
}
# Types the surname into the form; row 12 shows the relation again after it.
type_surname() {
    keys E
    wait_for "See No<T>es"
    keys IC
    type_text "$1"; keys Enter
    wait_gone "See No<T>es"
}
# The marriage part (1 the date, 2-5 the place) gets the block marked.
store_marriage() {
    keys M
    wait_for "Marriage:"
    keys "$1"
    wait_for "<ENTER> stores the block"
    keys Enter
    wait_for "<->drop"
}

start_program "$1"
start_with_gedcom "county.txt"
answer_gedcom_header "History of Millbrook Township"
wait_for "HISTORY OF MILLBROOK TOWNSHIP"

# I1 Josiah HARLAN, born March 12, 1831, in Greene County, Pennsylvania.
press 2 Up Up Up Up Home                          # row 20, "HARLAN,"
press B C-Right E Enter                      # SurName HARLAN
press C-Right B C-Right E g Enter            # Giv1 JOSIAH
press Down Home                                   # "Greene", the next line
press B C-Right C-Right E b 2 Enter          # POB2 Greene County
press C-Right B C-Right E b 3 Enter          # POB3 Pennsylvania
press C-Right B C-Right C-Right C-Right E b Enter    # DOB March 12, 1831
file_person M

# I2 Eliza Jane MOORE, his wife: married 4 Oct 1855 at Springfield, Clark County, Ohio.
press =
wait_for "Spouse of #1 JOSIAH HARLAN"
find_text "Eliza"
press B C-Right C-Right E g Enter                 # Giv1 Eliza Jane
press C-Right B C-Right E Enter              # SurName MOORE
find_text "4 Oct"
press B C-Right C-Right E                    # 4 Oct 1855
store_marriage 1
find_text "solemnized"
press C-Right C-Right B C-Right E            # Springfield
store_marriage 2
press C-Right B C-Right C-Right E            # Clark County
store_marriage 3
press C-Right B C-Right E                    # Ohio
store_marriage 4
wait_for "m. 4 Oct 1855 Springfield, Clark County, OH"
find_text "3/9/"
press W b Enter                                   # DOB 3/9/1836
file_person F

# I3 Thomas Harlan, Josiah's father, picked on the list.
pick_on_list ^ Up
wait_for "Parent of #1 JOSIAH HARLAN"
find_text "son of Thomas"
press C-Right C-Right W g Enter                   # Giv1 Thomas
type_surname "Harlan"
find_text "est. 1860"
press B C-Right C-Right E d Enter            # DOD est. 1860
file_person M

# I4 Abigail CRANE, his mother: she joins the family of Thomas.
pick_on_list ^ Up Up
find_text "CRANE, ABIGAIL"
press B C-Right E Enter                      # SurName CRANE
press C-Right B C-Right E g Enter            # Giv1 ABIGAIL
find_text "25/12"
press B C-Right E b Enter                    # DOB 25/12/1805
file_person F

# I5 to I7, the children of Josiah and Eliza: the couple's row on the list each time.
pick_on_list + Down
wait_for "Child of #1 JOSIAH HARLAN and #2 Eliza Jane MOORE"
find_text "Ohio. Samuel"
press C-Right W g Enter C-Right W g 2 Enter       # Giv1 Samuel, Giv2 M.
type_surname "Harlan"
find_text "June 2"
press B C-Right C-Right C-Right E b Enter    # DOB June 2, 1856
file_person M

pick_on_list + Down
find_text "Clara on"
press W g Enter                                   # Giv1 Clara
type_surname "Harlan"
press C-Right B C-Right C-Right C-Right E b Enter   # DOB May 20, 1859
file_person F

pick_on_list + Down
find_text "Thomas on"
press W g Enter                                   # Giv1 Thomas
type_surname "Harlan"
press C-Right B C-Right C-Right C-Right E b Enter   # DOB Jan. 8, 1862
file_person M
keys Escape
expect_status 0
[ -n "${GLEANER_KEEP:-}" ] && cp "$WORK/OUT.GED" "$GLEANER_KEEP/first.ged"

# The second run appends Hélène BEAUMONT and Peter LINDQVIST, married after 1880.
restart_program "$1"
start_with_gedcom "county.txt"
wait_for "ppend, or"
keys a
wait_for "HISTORY OF MILLBROOK TOWNSHIP"
find_text "BEAUMONT"
press B C-Right E Enter                      # SurName BEAUMONT
press C-Right B C-Right E g Enter            # Giv1 HÉLÈNE
find_text "1 Jan 1852"
press B C-Right C-Right E b Enter            # DOB 1 Jan 1852
file_person F
press =
find_text "Peter"
press W g Enter C-Right B C-Right E Enter         # Giv1 Peter, SurName LINDQVIST
find_text "after 1880"
press B C-Right C-Right E                    # after 1880
store_marriage 1
find_text "Sept 30"
press B C-Right C-Right C-Right E b Enter    # DOB Sept 30, 1849
file_person M
keys Escape
expect_status 0
[ -n "${GLEANER_KEEP:-}" ] && cp "$WORK/OUT.GED" "$GLEANER_KEEP/second.ged"

ged="$WORK/OUT.GED"
tr -d '\r' < "$ged" > "$WORK/out.txt"
# One record per family with its couple and children in order; every member points back.
# Each record of a family, by its number.
record() { awk -v head="0 @$1@ FAM" '/^0 / { inside = ($0 == head) } inside' "$WORK/out.txt"; }
[ "$(record F1 | grep '^1 CHIL' | tr '\n' ' ')" = "1 CHIL @I5@ 1 CHIL @I6@ 1 CHIL @I7@ " ] ||
    fail "the children of F1 are not as filed"
[ "$(record F2 | grep -c -e '^1 HUSB @I3@' -e '^1 WIFE @I4@' -e '^1 CHIL @I1@')" = 3 ] || fail "F2 is not as filed"
for record in "0 @F1@ FAM" "1 HUSB @I1@" "1 WIFE @I2@" "0 @F3@ FAM" "1 HUSB @I9@" "1 WIFE @I8@" \
    "2 DATE Aft   1880" "2 DATE  4 Oct 1855" "2 PLAC Springfield, Clark County, OH" "0 @S1@ SOUR" \
    "1 TITL History of Millbrook Township" "1 NOTE Text file: county.txt" "3 PAGE Lines 17, 23" \
    "4 TEXT 4 Oct 1855; Springfield; Clark County; Ohio" "2 PAGE Lines 8-9"; do
    grep -qxF "$record" "$WORK/out.txt" || fail "the file lacks: $record"
done
# Every pointer has its reciprocal.
for person in $(grep -o '^0 @I[0-9]*@' "$WORK/out.txt" | cut -c3-); do
    for family in $(awk -v head="0 $person INDI" '/^0 / { inside = ($0 == head) } inside && /^1 FAM[SC]/ { print $3 }' "$WORK/out.txt"); do
        record "$(echo "$family" | tr -d @)" | grep -q " $person\$" || fail "$family does not name $person"
    done
done
[ "$(grep -c '^0 @S' "$WORK/out.txt")" = 1 ] || fail "not one source record for the text"
[ "$(grep -c '^0 TRLR' "$WORK/out.txt")" = 1 ] || fail "not one trailer"
echo "family journey passed"
