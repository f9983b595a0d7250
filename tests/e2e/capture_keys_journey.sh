#!/bin/sh
# Capturing at reading speed: four persons of different shapes taken from a county-history
# text in reading order with the word keys (W, Ctrl-Right and Ctrl-Left while marking), the
# quick field keys and a block that goes on across a line end. For each person the keys are
# counted from the last filing to this one, and compared with the characters of the person's
# data as it ends up in the GEDCOM file (the values of the record's lines, without the NAME's
# slashes and the PLAC's empty parts). No person may take more keys than characters.
. "$(dirname "$0")/lib/journey.sh"

cat > "$WORK/county.txt" <<'TEXT'
HISTORY OF BUTLER COUNTY, BIOGRAPHICAL SKETCHES

John Adams, farmer, was born 12 May 1820 in Butler County, Pennsylvania,
and died 3 Jun 1891 at Slippery Rock. He was a justice of the peace for
twenty years and a member of the Presbyterian church.

The Reverend Samuel
Kerr was christened 4 Jul 1801 at Mercer, and was buried 9 Feb
1870 at Harrisville. He served the church at Plain Grove for forty years.

Mary Ellen Brown, daughter of Thomas, was born abt 1830 in Venango County.

Peter Wilson was born 2 Jan 1799 at Centreville and died there 19 Mar 1868.
TEXT
sed -i 's/$/\r/' "$WORK/county.txt"

COUNT=0
# Presses each key, counting it.
press() {
    for k in "$@"; do
        COUNT=$((COUNT + 1))
        tmux send-keys -t "$SESSION" "$k"
        sleep 0.05
    done
}
# Presses a key n times, counting them.
press_n() {
    i=0
    while [ "$i" -lt "$1" ]; do press "$2"; i=$((i + 1)); done
}
TABLE=""
# Ends a person: F and the sex answer; records the keys taken since the last person.
file_person() {
    press F
    wait_for "SEX has not been entered"
    press "$1"
    wait_for "<ESC> to DOS"
    sleep 0.3
    TABLE="$TABLE $COUNT"
    COUNT=0
}

start_program "$1"
wait_for "Press any key to continue"
keys Space
wait_for "of input text file :"
type_text "county.txt"; keys Enter
wait_for "Make Selection by Number"
keys 2
wait_for "of GEDCOM File to save :"
keys Enter
wait_for "Enter GEDCOM filename :"
type_text "OUT.GED"; keys Enter
wait_for "GEDCOM HEADER DATA"
type_text "County history"; keys Enter
wait_for "Enter destination of data :"
type_text "PAF"; keys Enter
wait_for "HISTORY OF BUTLER COUNTY"

# Person 1: given name, surname, birth date and place, death date and place, a note.
press Down Down                                   # row 15, "John"
press W g Enter                                   # Giv1 John
press C-Right B C-Right Left E Enter              # SurName Adams
press C-Right C-Right C-Right C-Right             # "12"
press B C-Right C-Right C-Right E b Enter         # DOB 12 May 1820
press C-Right C-Right B C-Right C-Right Left E b 1 Enter   # POB1 Butler County
press C-Right C-Right C-Right                     # over the line end to "died", then "3"
press C-Right B C-Right C-Right E d Enter         # DOD 3 Jun 1891 (B takes the "3")
press C-Right C-Right B C-Right C-Right Left E d 1 Enter   # POD1 Slippery Rock
press C-Right B C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right
press C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right
press E n Enter                                   # a note of two lines' words
wait_for "ADAMS"
file_person M

# Person 2: a title, a name broken over two rows, christening, a burial date broken over two
# rows (the block goes on across the line end) and a note.
press Down Down Down Down Down Down               # "The Reverend Samuel"
press C-Right W i Enter                           # Title Reverend
press C-Right W g Enter                           # Giv1 Samuel
press C-Right W Enter                             # SurName Kerr, on the next row
press C-Right C-Right C-Right                     # "4"
press B C-Right C-Right E c Enter                 # DCHR 4 Jul 1801
press C-Right C-Right C-Right C-Right C-Right C-Right   # "9"
press B C-Right C-Right E u Enter                 # DBUR 9 Feb 1870, across the line end
press C-Right C-Right C-Right                     # "He"
press B C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right
press E n Enter                                   # note: He served ... forty years.
file_person M

# Person 3: two given names, a note taken from the text, a rough date and a place.
press 2 Up                                        # the "Mary Ellen Brown" row
press W g Enter                                   # Giv1 Mary
press C-Right W g 2 Enter                         # Giv2 Ellen
press C-Right B C-Right Left E Enter              # SurName Brown
press C-Right B C-Right C-Right C-Right Left E n Enter   # note: daughter of Thomas
press C-Right C-Right C-Right                     # "abt"
press B C-Right C-Right E b Enter                 # DOB abt 1830
press C-Right C-Right B C-Right C-Right Left E b 1 Enter   # POB1 Venango County
file_person F

# Person 4: below the page, found with the search.
press / w i l s Enter                             # the search finds "Wilson"
wait_for "Peter Wilson"
press C-Left                                      # "Peter"
press W g Enter                                   # Giv1 Peter
press C-Right W Enter                             # SurName Wilson
press C-Right C-Right C-Right                     # "2"
press B C-Right C-Right E b Enter                 # DOB 2 Jan 1799
press C-Right C-Right W b 1 Enter                 # POB1 Centreville
press C-Right C-Right C-Right C-Right             # "19"
press B C-Right C-Right C-Right Left E d Enter    # DOD 19 Mar 1868
file_person M

keys Escape
expect_status 0

ged="$WORK/OUT.GED"
# Characters of each record's data, in filing order.
chars=$(tr -d '\r' < "$ged" | awk '
    /^0 / { if (inRecord) print n; n = 0; inRecord = /^0 @I[0-9]+@ INDI/; next }
    inRecord && /^[12] (NAME|SEX|DATE|PLAC|NOTE|CONT|TITL) / {
        v = $0; sub(/^[12] [A-Z]+ /, "", v)
        gsub(/\//, "", v); gsub(/, ,/, ",", v); gsub(/, $/, "", v); gsub(/ +/, " ", v)
        sub(/^ /, "", v); sub(/ $/, "", v)
        n += length(v)
    }')
echo "person keys characters"
i=0
for keys_taken in $TABLE; do
    i=$((i + 1))
    c=$(echo "$chars" | sed -n "${i}p")
    [ -n "$c" ] || fail "person $i was not filed"
    echo "$i $keys_taken $c"
    [ "$keys_taken" -le "$c" ] || fail "person $i took $keys_taken keys for $c characters"
done
[ "$i" -eq 4 ] || fail "not four persons"
grep -q "^1 NAME Samuel  /KERR/$(printf '\r')\$" "$ged" || fail "the name across the line end is not as marked"
grep -q "^2 DATE  9 Feb 1870" "$ged" || fail "the date across the line end is not as marked"
grep -q "^2 DATE  12 May 1820" "$ged" || fail "a date is missing"
echo "capture keys journey passed"
