#!/bin/sh
# The real program killed with SIGKILL just before each write-like call, in turn, of one filing
# (names, places and a note, into a set of a few persons), of the playback of the journal that
# filing leaves when it is cut short just before its commit write, of the take-back of that
# filing, and of the creation of a new set. After each kill a new run opens the set, which
# plays back what was cut short; then
# `gleaner --check` must find the set sound, the set must be byte for byte the set before or
# after, and filing the same person again must give the bytes of a filing never cut short.
#   kill_points.sh GLEANER PTY_RUN KILL_SHIM
. "$(dirname "$0")/lib/crash_run.sh"
FILES="INDIV2.DAT MARR2.DAT NAME2.DAT NOTES2.DAT NAMADD2.DAT REPTITL2.DAT"

# The folder whose files the kills watch: the PAF set's, then the GEDCOM file's.
WATCHED="$WORK/paf"

R='\eOC' INS='\e[2~'
OPEN="x story.txt \r 1 paf \r"          # title, text, PAF, the folder of an existing set
CREATE="$OPEN c"                         # ... of no set yet: Create
SMITH="E $INS Smith \r E $R $INS John \r E $R $R $R $R $R $R $R $INS Boston \r E N $INS farmer \r F M"
ADAMS="E $INS Adams \r E $R $INS Zed \r E $R $R $R $R $R $R $R $INS Boston \r"
ADAMS="$ADAMS E $R $R $R $R $R $R $R $R $R $R $R $R $R $INS Adamsville \r"
ADAMS="$ADAMS E N $INS a weaver of Salem, later of Boston \r F F"

# Keys are words; set -f keeps the shell from expanding them.
set -f

same_as() {
    for f in $FILES; do cmp -s "paf/$f" "$1/$f" || return 1; done
    [ ! -e paf/GLEANER.JNL ] && ! ls paf | grep -q 'TEM$'
}
sound() {
    "$GLEANER" --check paf > check.out || { cat check.out >&2; fail "$1: --check does not find the set sound"; }
}

# --- filing -------------------------------------------------------------------------------
mkdir paf
[ "$(run 0 $CREATE $SMITH '\e')" = "exit 0" ] || fail "making the first set"
cp -r paf before
filing_calls=$(count_calls $OPEN $ADAMS '\e')
filing_syncs=$(grep -c ' fsync$' "$WORK/calls.log" || true)
cp -r paf after
before_count=0 after_count=0 last_undone=0
n=1
while [ "$n" -le "$filing_calls" ]; do
    rm -rf paf; cp -r before paf
    ended=$(run "$n" $OPEN $ADAMS '\e')
    [ "$ended" = "signal 9" ] || fail "filing, kill point $n: the run ended with $ended"
    # Space takes away the note on row 12 that a filing was undone (and is ignored without it).
    [ "$(run 0 $OPEN ' ' '\e')" = "exit 0" ] || fail "filing, kill point $n: the next run"
    sound "filing, kill point $n"
    if same_as before; then
        before_count=$((before_count + 1)) last_undone=$n
        [ "$(run 0 $OPEN $ADAMS '\e')" = "exit 0" ] || fail "filing, kill point $n: filing again"
        same_as after || fail "filing, kill point $n: filing again gives other bytes"
    elif same_as after; then
        after_count=$((after_count + 1))
    else
        fail "filing, kill point $n: the set is neither as before nor as after"
    fi
    n=$((n + 1))
done

# --- playing the journal back -----------------------------------------------------------
# The filing cut short where the most is to be undone: the last kill point that left it undone.
rm -rf paf cut; cp -r before paf
[ "$(run "$last_undone" $OPEN $ADAMS '\e')" = "signal 9" ] || fail "playback: the filing was not cut short"
[ -e paf/GLEANER.JNL ] || fail "playback: the filing cut short left no journal"
cp -r paf cut
playback_calls=$(count_calls $OPEN ' ' '\e')
n=1
while [ "$n" -le "$playback_calls" ]; do
    rm -rf paf; cp -r cut paf
    ended=$(run "$n" $OPEN ' ' '\e')
    [ "$ended" = "signal 9" ] || fail "playback, kill point $n: the run ended with $ended"
    [ "$(run 0 $OPEN ' ' '\e')" = "exit 0" ] || fail "playback, kill point $n: the next run"
    sound "playback, kill point $n"
    same_as before || fail "playback, kill point $n: the set is not as before the filing"
    n=$((n + 1))
done

# --- taking back a filing ------------------------------------------------------------------
# The run files Adams and takes Adams back (T, T): the kills fall after the filing, during the
# take-back. Before the take-back the set is as after the filing, after it as before.
# The taken-back person is on the form, so Esc asks and the second Esc leaves.
rm -rf paf; cp -r before paf
all_calls=$(count_calls $OPEN $ADAMS T T '\e' '\e')
takeback_syncs=$(($(grep -c ' fsync$' "$WORK/calls.log" || true) - filing_syncs))
same_as before || fail "take-back: a run not killed does not give the set before the filing"
takeback_calls=$((all_calls - filing_calls))
tb_before=0 tb_after=0
n=$((filing_calls + 1))
while [ "$n" -le "$all_calls" ]; do
    rm -rf paf; cp -r before paf
    ended=$(run "$n" $OPEN $ADAMS T T '\e' '\e')
    [ "$ended" = "signal 9" ] || fail "take-back, kill point $n: the run ended with $ended"
    [ "$(run 0 $OPEN ' ' '\e')" = "exit 0" ] || fail "take-back, kill point $n: the next run"
    sound "take-back, kill point $n"
    if same_as after; then
        tb_before=$((tb_before + 1))
    elif same_as before; then
        tb_after=$((tb_after + 1))
    else
        fail "take-back, kill point $n: the set is neither as before nor as after the take-back"
    fi
    n=$((n + 1))
done

# --- taking back a GEDCOM filing -----------------------------------------------------------
# A file that ends with its trailer gets Adams where the trailer stood; the take-back puts the
# file before him back in a new file renamed over it. The next run appends and leaves.
mkdir ged
GNEW="x story.txt \r 2 ged \r OUT.GED \r S \r D \r"
GOPEN="x story.txt \r 2 ged \r OUT.GED \r a"
[ "$(run 0 $GNEW $SMITH '\e')" = "exit 0" ] || fail "GEDCOM: making the file"
cp ged/OUT.GED gbefore
[ "$(run 0 $GOPEN $ADAMS '\e')" = "exit 0" ] || fail "GEDCOM: filing Adams"
cp ged/OUT.GED gafter
cp gbefore ged/OUT.GED
WATCHED="$WORK/ged"
gfiling_calls=$(count_calls $GOPEN $ADAMS '\e')
cp gbefore ged/OUT.GED
gall_calls=$(count_calls $GOPEN $ADAMS T T '\e' '\e')
cmp -s ged/OUT.GED gbefore || fail "GEDCOM take-back: a run not killed does not give the file before the filing"
gtb_before=0 gtb_after=0
n=$((gfiling_calls + 1))
while [ "$n" -le "$gall_calls" ]; do
    rm -rf ged; mkdir ged; cp gbefore ged/OUT.GED
    ended=$(run "$n" $GOPEN $ADAMS T T '\e' '\e')
    [ "$ended" = "signal 9" ] || fail "GEDCOM take-back, kill point $n: the run ended with $ended"
    [ "$(run 0 $GOPEN '\e')" = "exit 0" ] || fail "GEDCOM take-back, kill point $n: the next run"
    if cmp -s ged/OUT.GED gafter; then
        gtb_before=$((gtb_before + 1))
    elif cmp -s ged/OUT.GED gbefore; then
        gtb_after=$((gtb_after + 1))
    else
        fail "GEDCOM take-back, kill point $n: the file is neither as before nor as after the take-back"
    fi
    ls ged | grep -q 'TEM$' && fail "GEDCOM take-back, kill point $n: a temporary file is left"
    n=$((n + 1))
done
WATCHED="$WORK/paf"

# --- creating a set -----------------------------------------------------------------------
rm -rf paf fresh; mkdir paf
creation_calls=$(count_calls $CREATE '\e')
cp -r paf fresh
n=1
while [ "$n" -le "$creation_calls" ]; do
    rm -rf paf; mkdir paf
    ended=$(run "$n" $CREATE '\e')
    [ "$ended" = "signal 9" ] || fail "creation, kill point $n: the run ended with $ended"
    if [ -s paf/INDIV2.DAT ]; then next=$OPEN; else next=$CREATE; fi
    [ "$(run 0 $next '\e')" = "exit 0" ] || fail "creation, kill point $n: the next run"
    sound "creation, kill point $n"
    same_as fresh || fail "creation, kill point $n: not the new set"
    n=$((n + 1))
done

echo "filing: $filing_calls kill points ($before_count as before, $after_count as after), all sound; $filing_syncs fsync calls"
echo "playback: $playback_calls kill points, all sound"
echo "take-back: $takeback_calls kill points ($tb_before as before it, $tb_after as after), all sound; $takeback_syncs fsync calls"
echo "GEDCOM take-back: $((gall_calls - gfiling_calls)) kill points ($gtb_before as before it, $gtb_after as after), each whole"
echo "set creation: $creation_calls kill points, all sound"
