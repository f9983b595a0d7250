# Shared by the kill-point runs. Source it with the run's arguments (GLEANER PTY_RUN KILL_SHIM):
#   . "$(dirname "$0")/lib/crash_run.sh"
# It makes a scratch folder $WORK with the text story.txt and goes there; WATCHED names the
# folder whose files the kills watch (set it before calling run).
set -eu
GLEANER=$1 PTY=$2 SHIM=$3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/gleaner-crash.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
printf 'Register of the parish\r\n' > story.txt

fail() { echo "CRASH RUN FAILED: $*" >&2; exit 1; }

# run AT KEY...: the program on a terminal, killed before its AT-th write-like call in the
# watched folder (0: not killed). Prints how it ended.
run() {
    at=$1; shift
    if [ "$at" = 0 ]; then
        "$PTY" "$GLEANER" "$@"
    else
        GLEANER_CRASH_DIR="$WATCHED" GLEANER_CRASH_AT=$at "$PTY" --preload "$SHIM" "$GLEANER" "$@"
    fi
}

# count_calls KEY...: the write-like calls in the watched folder of a run that is not killed.
count_calls() {
    rm -f "$WORK/calls.log"
    ended=$(GLEANER_CRASH_DIR="$WATCHED" GLEANER_CRASH_LOG="$WORK/calls.log" "$PTY" --preload "$SHIM" "$GLEANER" "$@")
    [ "$ended" = "exit 0" ] || fail "counting run ended with $ended"
    wc -l < "$WORK/calls.log" | tr -d ' '
}
