#!/bin/sh
# Capturing at reading speed: four persons of different shapes taken from the sample county
# history in reading order with the word keys (W, Ctrl-Right and Ctrl-Left while marking), the
# quick field keys and a block that goes on across a line end. For each person the keys are
# counted from the last filing to this one, and compared with the characters of the person's
# data as it ends up in the GEDCOM file (the values of the record's lines, without the NAME's
# slashes and the PLAC's empty parts). No person may take more keys than characters.
. "$(dirname "$0")/lib/journey.sh"

cp "$(dirname "$0")/../../examples/county-history.txt" "$WORK/county.txt"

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
start_with_gedcom "county.txt"
answer_gedcom_header "County history"
wait_for "HISTORY OF MILLBROOK TOWNSHIP"

# Person 1, HARLAN, JOSIAH: surname first in capitals, a birth date with the month's name,
# the birth place in two parts and a note of his parents.
press 2 Up Up Up Up Home                          # row 20, "HARLAN,"
press B C-Right E Enter                      # SurName HARLAN
press C-Right B C-Right E g Enter            # Giv1 JOSIAH
press Down Home                                   # "Greene", the next line
press B C-Right C-Right E b 2 Enter          # POB2 Greene County
press C-Right B C-Right E b 3 Enter          # POB3 Pennsylvania
press C-Right B C-Right C-Right C-Right E b Enter    # DOB March 12, 1831
press C-Right C-Right C-Right                     # "son"
press B C-Right C-Right C-Right C-Right C-Right C-Right C-Right E n Enter
file_person M                                     # note: son of Thomas and Abigail (Crane) Harlan

# Person 2, Eliza Jane MOORE, found with the search: two given names before a surname in
# capitals, a birth date in figures, a death date and a note of her burial across a line end.
press / e l i Enter                               # "Eliza", on the first row
wait_for "Eliza Jane MOORE"
press B C-Right C-Right E g Enter                 # Giv1 Eliza Jane
press C-Right B C-Right E Enter              # SurName MOORE
press Down End C-Left W b Enter                   # DOB 3/9/1836
press C-Right C-Right C-Right C-Right C-Right C-Right    # over the line end to "17"
press B C-Right C-Right C-Right E d Enter    # DOD 17 Feb 1899
press C-Right C-Right C-Right                     # "buried"
press B C-Right C-Right C-Right C-Right E n Enter # note: buried in Ferncliff Cemetery
file_person F

# Person 3, Margarethe (Koehler) Schuetz, in a line longer than a row: the loading cut it at
# 78 characters, and the note goes on from one piece to the next with the word cut there
# ("h" and "im") taken whole.
press / m a r g Enter                             # "Margarethe", on the first row
wait_for "Margarethe"
press W g Enter                                   # Giv1 Margarethe
press C-Right C-Right B C-Right E Enter      # SurName Schuetz
press C-Right C-Right B C-Right C-Right C-Right E b Enter   # DOB 22 June 1822
press C-Right C-Right B C-Right E b 1 Enter  # POB1 Darmstadt
press C-Right B C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right
press E n Enter                                   # note: survives him and lives with her son Karl
file_person F

# Person 4, OYLER, DANIEL, found with the search: a note over a line end, the birth place in
# two parts, a double year and a christening.
press / o y l Enter                               # "OYLER, DANIEL", on the first row
wait_for "OYLER, DANIEL"
press B C-Right E Enter                      # SurName OYLER
press C-Right B C-Right E g Enter            # Giv1 DANIEL
press C-Right C-Right C-Right                     # "one"
press B C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right
press E n Enter                                   # note: one of the first settlers on Tenmile Creek
press C-Right C-Right C-Right C-Right C-Right     # "Frederick"
press B C-Right C-Right E b 2 Enter          # POB2 Frederick County
press C-Right B C-Right E b 3 Enter          # POB3 Maryland
press C-Right B C-Right C-Right C-Right E b Enter   # DOB Feb. 11, 1750/51
press Down End C-Left C-Left C-Left C-Left        # "Mar"
press B C-Right C-Right C-Right E c Enter    # DCHR Mar 3, 1751
file_person M

keys Escape
expect_status 0

ged="$WORK/OUT.GED"
# Each record's data, in filing order: the values of its lines, a place without its empty
# parts, one line a record; its characters are counted in UTF-8.
data=$(tr -d '\r' < "$ged" | awk '
    function trim(t) { gsub(/^ +| +$/, "", t); gsub(/  +/, " ", t); return t }
    /^0 / { if (inRecord) print d; d = ""; inRecord = /^0 @I[0-9]+@ INDI/; next }
    inRecord && /^[12] (NAME|SEX|DATE|PLAC|NOTE|CONT|TITL) / {
        v = $0; sub(/^[12] [A-Z]+ /, "", v); gsub(/\//, "", v)
        if ($2 == "PLAC") {
            n = split(v, parts, ","); v = ""
            for (p = 1; p <= n; p++) if (trim(parts[p]) != "") v = v (v == "" ? "" : ", ") trim(parts[p])
        }
        d = d trim(v)
    }')
echo "person keys characters"
i=0
for keys_taken in $TABLE; do
    i=$((i + 1))
    c=$(echo "$data" | sed -n "${i}p" | tr -d '\n' | LC_ALL=C.UTF-8 wc -m)
    [ -n "$c" ] || fail "person $i was not filed"
    echo "$i $keys_taken $c"
    [ "$keys_taken" -le "$c" ] || fail "person $i took $keys_taken keys for $c characters"
done
[ "$i" -eq 4 ] || fail "not four persons"
cr=$(printf '\r')
for line in "1 NAME JOSIAH  /HARLAN/" "1 NAME Eliza Jane  /MOORE/" "1 NAME Margarethe  /SCH\303\234TZ/" \
    "1 NOTE son of Thomas and Abigail (Crane) Harlan" "1 NOTE buried in Ferncliff Cemetery" \
    "1 NOTE survives him and lives with her son Karl" "2 DATE  11 Feb 1750/1751"; do
    line=$(printf "$line")
    grep -qF "$line$cr" "$ged" || fail "not in the file: $line"
done
echo "capture keys journey passed"
