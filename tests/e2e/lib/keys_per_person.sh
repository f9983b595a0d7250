# Counting the keys a person takes against the characters filed for it, for the capture
# journeys. Source it after journey.sh. press counts each key; file_person ends a person (F and
# the sex answer) and records the keys taken since the last one; leave_and_expect_half_the_keys
# leaves the program, reads the GEDCOM file and prints the table of keys against characters,
# failing for a person that took more than half as many keys as characters; expect_in_gedcom
# looks for whole lines in it.

COUNT=0
TABLE=""

# Presses each key, counting it.
press() {
    for k in "$@"; do
        COUNT=$((COUNT + 1))
        tmux send-keys -t "$SESSION" "$k"
        sleep 0.05
    done
}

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

# Leaves with Esc; then the characters of each person's data as the GEDCOM file OUT.GED holds it
# (the values of its NAME, SEX, TITL, DATE, PLAC, NOTE and CONT lines, without the NAME's slashes
# and the PLAC's empty parts), counted in UTF-8, against the keys it took; $1 how many persons.
leave_and_expect_half_the_keys() {
    keys Escape
    expect_status 0
    GED="$WORK/OUT.GED"
    data=$(tr -d '\r' < "$GED" | awk '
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
    echo "| person | keys | characters filed | keys per character |"
    echo "|---|---|---|---|"
    i=0
    for keys_taken in $TABLE; do
        i=$((i + 1))
        c=$(echo "$data" | sed -n "${i}p" | tr -d '\n' | LC_ALL=C.UTF-8 wc -m)
        [ -n "$c" ] && [ "$c" -gt 0 ] || fail "person $i was not filed"
        echo "| $i | $keys_taken | $c | $(awk "BEGIN { printf \"%.2f\", $keys_taken / $c }") |"
        [ $((keys_taken * 2)) -le "$c" ] || fail "person $i took $keys_taken keys for $c characters"
    done
    [ "$i" -eq "$1" ] || fail "$i persons, not $1"
}

# Each argument is a whole line of the GEDCOM file (printf escapes allowed).
expect_in_gedcom() {
    cr=$(printf '\r')
    for line in "$@"; do
        line=$(printf "$line")
        grep -qF "$line$cr" "$GED" || fail "not in the file: $line"
    done
}
