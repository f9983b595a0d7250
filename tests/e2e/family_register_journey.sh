#!/bin/sh
# Capturing from a second text: two persons of a family sketch and four baptisms of a parish
# register page (examples/family-and-register.txt), with the marks and the field keys that
# store a marked block at once; whole register entries go into the notes, and a note longer
# than a note line goes on into the next. For each person the keys are counted from the last
# filing to this one and compared with the characters filed for it: at most half as many keys.
. "$(dirname "$0")/lib/journey.sh"
. "$(dirname "$0")/lib/keys_per_person.sh"

cp "$(dirname "$0")/../../examples/family-and-register.txt" "$WORK/families.txt"

start_program "$1"
start_with_gedcom "families.txt"
answer_gedcom_header "Families and registers"
wait_for "FAMILIES OF FORWARD TOWNSHIP"

# Henry Gelbach: surname first, the birth place in two parts, a note over a line end, the
# death place.
press / g e l Enter                               # "GELBACH, HENRY", row 17
press M S                                         # SurName GELBACH, Giv1 HENRY
press C-Right C-Right C-Right C-Right P B         # POB1 Bavaria, POB4 Germany
press C-Right C-Right B End                       # note: from "in 1830" ...
press C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right N   # ... to Pennsylvania
press Down Down Down Home C-Right P D             # POD1 Zelienople
file_person M

# Philip Gelbach: the birth place across a line end, then the date after it; a note of two
# sentences that runs into the second note line; the death place in three parts and the date.
press 2 Home M S                                  # row 24: SurName GELBACH, Giv1 PHILIP
press End C-Left P B                              # POB1 Bavaria, POB4 Germany
press C-Right D B                                 # DOB March 15, 1817
press Down Home B End C-Right C-Right C-Right C-Right C-Right N   # note: He bought ... neighbourhood
press Down Home C-Right C-Right P D               # POD Evans City, Butler County, PA
press C-Right C-Right C-Right C-Right D D         # DOD October 3, 1884
file_person M

# John Lambley, found with the search: the given name and the surname apart, the whole entry
# as a note, the christening date.
press / l a m Enter Home M G                      # Giv1 John
press C-Right C-Right C-Right C-Right C-Right K S # SurName Lambley
press Home B End N                                # note: the entry
press C-Left C-Left C-Left D C                    # DCHR July 19, 1629
file_person M

# Thomas Neepe, found with the search as each further person.
press / t h o Enter M G                           # Giv1 Thomas
press C-Right C-Right C-Right C-Right C-Right K S # SurName Neepe
press C-Right C-Right C-Right D C                 # DCHR March 27, 1630
press Home B End N                                # note: the entry
file_person M

# John Deene: both names in one mark, an entry of two rows into the notes (longer than a note
# line), the date on the second row.
press / d e e Enter Home M S                      # SurName Deene, Giv1 John
press Home B End C-Right C-Right C-Right N        # note: the entry, over two note lines
press C-Left C-Left C-Left D C                    # DCHR September 27, 1687
file_person M

# Francis Neep: a day-first date.
press / f r a Enter M G                           # Giv1 Francis
press C-Right C-Right C-Right C-Right C-Right K S # SurName Neep
press End C-Left C-Left C-Left D C                # DCHR 17 May 1779
press Home B End N                                # note: the entry
file_person M

leave_and_expect_half_the_keys 6
expect_in_gedcom "1 NAME HENRY  /GELBACH/" "2 PLAC Bavaria, , , Germany" "2 PLAC Zelienople, , " \
    "1 NOTE in 1830 brought his family across the ocean to Beaver County, Pennsylvania" \
    "1 NAME PHILIP  /GELBACH/" "2 DATE  15 Mar 1817" "2 DATE  3 Oct 1884" \
    "2 PLAC Evans City, Butler County, PA" \
    "1 NAME John  /LAMBLEY/" "2 DATE  19 Jul 1629" "1 NAME Thomas  /NEEPE/" "2 DATE  27 Mar 1630" \
    "1 NAME John  /DEENE/" "2 DATE  27 Sep 1687" "1 NAME Francis  /NEEP/" "2 DATE  17 May 1779" \
    "1 NOTE Francis, the son of John Neep and Mary his wife, was baptised 17 May 1779."
# The long notes are whole: each sentence as it stands in the text (a line of a note, CONT,
# read as a blank).
notes=$(tr -d '\r' < "$GED" | awk '/^1 NOTE /{ sub(/^1 NOTE /, ""); printf "\n%s", $0; next } /^2 CON[CT] /{ c = $0; sub(/^2 CON[CT] /, "", c); printf "%s%s", ($2 == "CONT" ? " " : ""), c }' | tr -s ' ')
echo "$notes" | grep -qF "He bought a farm of 160 acres beside his father's and put up the first frame barn of the neighbourhood" ||
    fail "Philip's note is not whole"
echo "$notes" | grep -qF "John Deene, the son of Henere Deene, was baptised at Shere, Surrey, England, September 27, 1687" ||
    fail "John Deene's note is not whole"
echo "family and register journey passed"
