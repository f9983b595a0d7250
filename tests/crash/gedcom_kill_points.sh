#!/bin/sh
# The real program killed with SIGKILL just before each write-like call, in turn, of a GEDCOM
# run that makes a family of a couple and two children and a family of the husband's father,
# then writes the trailer (which adds the links the earlier records lack). After each kill:
# the file holds every person filed and every family declared before the kill, with its
# members (named by the family's record or by the member's pointer to it); an Append run then
# gives every pointer its reciprocal and ends the file with one trailer.
#   gedcom_kill_points.sh GLEANER PTY_RUN KILL_SHIM
. "$(dirname "$0")/lib/crash_run.sh"
mkdir ged
GED=ged/OUT.GED
WATCHED="$WORK/ged"

UP='\eOA' INS='\e[2~'
START="x story.txt \r 2 ged \r OUT.GED \r"
NEW="$START S \r D \r"
APPEND="$START a"
person() { echo "E $INS $1 \r F $2"; }
# I1; I2 his wife (F1); I3 their child; I4 their child, picked on the list; I5 his father (F2).
FILINGS="$(person Harlan M) = $(person Moore F) + $(person Ann F) L $UP $UP + $(person Ben M)"
FILINGS="$FILINGS L $UP $UP $UP ^ $(person Thomas M)"
# Each family: its members, and the person whose filing declared it.
FAMILIES="F1:I1,I2,I3,I4:I2 F2:I5,I1:I5"

set -f

# The records of the file as "RECORD LINK" pairs: "I3 FAMC F1", "F1 CHIL I3", and "I3 -" for
# each record.
links() {
    tr -d '\r' < "$GED" | awk '
        /^0 @[IF][0-9]+@ (INDI|FAM)$/ { rec = substr($2, 2, length($2) - 2); print rec, "-"; next }
        /^0 / { rec = ""; next }
        rec != "" && $1 == 1 && $2 ~ /^(FAMS|FAMC|HUSB|WIFE|CHIL)$/ { print rec, $2, substr($3, 2, length($3) - 2) }'
}
has_record() { links | grep -qx "$1 -"; }
# Whether the person is a member of the family, by either record.
member() {
    links | grep -qx -e "$2 FAM[SC] $1" -e "$1 HUSB $2" -e "$1 WIFE $2" -e "$1 CHIL $2"
}
# Every person and family filed before the kill is there, with its members.
whole_so_far() {
    for family in $FAMILIES; do
        f=${family%%:*} rest=${family#*:}; members=${rest%%:*} declarer=${rest#*:}
        if has_record "$declarer"; then
            has_record "$f" || fail "$1: $declarer is filed but $f is missing"
            for m in $(echo "$members" | tr , ' '); do
                if has_record "$m"; then member "$f" "$m" || fail "$1: $m is not in $f"; fi
            done
        else
            has_record "$f" && fail "$1: $f is there without $declarer"
        fi
    done
    return 0
}
# Every pointer has its reciprocal, and one trailer ends the file.
complete() {
    links | while read -r rec tag to; do
        case $tag in
        FAMS) links | grep -qx -e "$to HUSB $rec" -e "$to WIFE $rec" || fail "$1: $to lacks $rec" ;;
        FAMC) links | grep -qx "$to CHIL $rec" || fail "$1: $to lacks CHIL $rec" ;;
        HUSB | WIFE) links | grep -qx "$to FAMS $rec" || fail "$1: $to lacks FAMS $rec" ;;
        CHIL) links | grep -qx "$to FAMC $rec" || fail "$1: $to lacks FAMC $rec" ;;
        esac
    done
    [ "$(tr -d '\r' < "$GED" | grep -c '^0 TRLR$')" = 1 ] || fail "$1: not one trailer"
    [ "$(tr -d '\r' < "$GED" | tail -n 1)" = "0 TRLR" ] || fail "$1: the trailer is not last"
}

calls=$(count_calls $NEW $FILINGS '\e')
whole_so_far "not killed"
complete "not killed"
mkdir -p "${GLEANER_KEEP:-$WORK/kept}"

n=1 appended=0
while [ "$n" -le "$calls" ]; do
    rm -rf ged; mkdir ged
    ended=$(run "$n" $NEW $FILINGS '\e')
    [ "$ended" = "signal 9" ] || fail "kill point $n: the run ended with $ended"
    if [ -s "$GED" ]; then
        whole_so_far "kill point $n"
        cp "$GED" "${GLEANER_KEEP:-$WORK/kept}/killed-$n.ged"
        [ "$(run 0 $APPEND '\e')" = "exit 0" ] || fail "kill point $n: the append run"
        complete "kill point $n, appended to"
        appended=$((appended + 1))
    fi
    n=$((n + 1))
done
echo "GEDCOM run: $calls kill points, $appended left a file, every one whole so far and completed by an append"
