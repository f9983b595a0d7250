#!/bin/sh
# Capturing at reading speed: four persons of different shapes taken from the sample county
# history in reading order with the marks (M a name, D a date, P a place, B and End or Ctrl-Right
# for a note) and the field keys that store a marked block at once. For each person the keys
# are counted from the last filing to this one, and compared with the characters of the
# person's data as it ends up in the GEDCOM file. No person may take more than half as many
# keys as characters.
. "$(dirname "$0")/lib/journey.sh"
. "$(dirname "$0")/lib/keys_per_person.sh"

cp "$(dirname "$0")/../../examples/county-history.txt" "$WORK/county.txt"

start_program "$1"
start_with_gedcom "county.txt"
answer_gedcom_header "County history"
wait_for "HISTORY OF MILLBROOK TOWNSHIP"

# Person 1, HARLAN, JOSIAH: surname first in capitals, the birth place in two parts and a
# date on the next line, a note of his parents that goes on over a line end.
press / h a r Enter                               # "HARLAN,"
wait_for "HARLAN, JOSIAH"
press M S                                         # SurName HARLAN, Giv1 JOSIAH
press Down Home P B                               # POB2 Greene County, POB3 PA
press C-Right D B                                 # DOB March 12, 1831
press C-Right C-Right C-Right                     # "son"
press B End C-Right C-Right C-Right C-Right N     # note: son of Thomas and Abigail (Crane) Harlan
file_person M

# Person 2, Miss Eliza Jane MOORE: a title, two given names before a surname in capitals, a
# birth date in figures at a row's end, a death date found with the search, a note of her
# burial across a line end.
press / e l i Enter                               # "Eliza"
wait_for "Eliza Jane MOORE"
press C-Left M S                                  # Title Miss, Giv1 Eliza, Giv2 Jane, SurName MOORE
press Down End C-Left D B                         # DOB 3/9/1836
press / 1 7 Enter D D                             # DOD 17 Feb 1899
press C-Right C-Right C-Right                     # "buried"
press B C-Right C-Right C-Right C-Right N         # note: buried in Ferncliff Cemetery
file_person F

# Person 3, Margarethe (Köhler) Schütz, in a line longer than a row: the maiden name becomes
# the surname and the married name a note; a date and a place in the same line.
press / m a r g Enter                             # "Margarethe", on the first row
wait_for "Margarethe"
press M G                                         # Giv1 Margarethe, SurName Köhler, a note
press C-Right C-Right D B                         # DOB 22 June 1822
press C-Right C-Right P B                         # POB1 Darmstadt
press C-Right B C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right
press N N                                         # note: survives him and lives with her son Karl
file_person F

# Person 4, OYLER, DANIEL: a note over a line end, the birth place in two parts, a double year
# and a christening.
press / o y l Enter                               # "OYLER, DANIEL", on the first row
wait_for "OYLER, DANIEL"
press M S                                         # SurName OYLER, Giv1 DANIEL
press C-Right C-Right C-Right                     # "one"
press B End C-Right N                             # note: one of the first settlers on Tenmile Creek
press C-Right C-Right C-Right C-Right C-Right P B  # POB2 Frederick County, POB3 MD
press C-Right D B                                 # DOB Feb. 11, 1750/51
press Down End C-Left C-Left C-Left C-Left D C   # DCHR Mar 3, 1751
file_person M

leave_and_expect_half_the_keys 4
expect_in_gedcom "1 NAME JOSIAH  /HARLAN/" "1 NAME Eliza Jane /MOORE/" "1 TITL Miss" \
    "1 NAME Margarethe  /K\303\226HLER/" "1 NOTE Married name: Sch\303\274tz" \
    "1 NOTE son of Thomas and Abigail (Crane) Harlan" "1 NOTE buried in Ferncliff Cemetery" \
    "1 NOTE survives him and lives with her son Karl" "2 DATE  11 Feb 1750/1751" \
    "2 PLAC  , Greene County, PA" "2 PLAC Darmstadt, , " "2 PLAC  , Frederick County, MD" \
    "2 DATE  9 Mar 1836" "2 DATE  17 Feb 1899" "2 DATE  3 Mar 1751"
echo "capture keys journey passed"
