#!/bin/sh
# A second copy started in the same folder stops at once and leaves the work file alone.
# Ctrl-Z from outside (SIGTSTP) stops the program with the terminal given back; SIGCONT takes
# it again, and the next arrow key is read as the arrow it is; the exit after it leaves the
# terminal's keypad, cursor-key and cursor modes as they were. Every signal that would end the
# program leaves the way SIGTERM does: the terminal as before, the work file gone, the GEDCOM
# file closed with one trailer.
. "$(dirname "$0")/lib/journey.sh"

printf 'first line\r\nsecond line\r\nthird line\r\n' > "$WORK/story.txt"
mkdir "$WORK/paf"

# The state letter of the program's process (R, S, T, ...).
process_state() { sed 's/^.*) \(.\).*$/\1/' "/proc/$1/stat"; }
cursor_row() { tmux display-message -p -t "$SESSION" '#{cursor_y}'; }

start_program "$1"
start_with_new_paf_set story.txt
wait_for "first line"

# A second copy in the same folder is refused before it touches anything.
cp "$WORK/TXTIN" "$WORK/TXTIN.before"
second=0
(cd "$WORK" && "$GLEANER" < /dev/null > /dev/null 2> "$WORK/second.err") || second=$?
[ "$second" -eq 1 ] || fail "a second copy ended with status $second"
grep -qF "another copy of GLEANER is working in this folder" "$WORK/second.err" || fail "the second copy's message"
cmp -s "$WORK/TXTIN" "$WORK/TXTIN.before" || fail "the second copy changed TXTIN"

pid=$(program_pid)
# SIGTSTP, which the program answers itself, and SIGSTOP, which it cannot: either way SIGCONT
# gives it the terminal back in its own modes.
for stop in TSTP STOP; do
    kill -"$stop" "$pid"
    i=0
    while [ "$(process_state "$pid")" != T ]; do
        i=$((i + 1)); [ "$i" -gt 50 ] && fail "SIG$stop did not stop the program"; sleep 0.1
    done
    # While it is stopped the terminal is the shell's, in its normal modes.
    stty sane < "$(tmux display-message -p -t "$SESSION" '#{pane_tty}')"
    kill -CONT "$pid"
    wait_for "<ESC> to DOS"
    before=$(cursor_row)
    keys Down
    sleep 0.3
    [ "$(cursor_row)" -eq $((before + 1)) ] || fail "Down after SIG$stop and SIGCONT did not move the cursor"
    screen | grep -qF "<ESC> to DOS" || fail "the program left on the arrow key"
done
keys Escape
expect_status 0
expect_terminal_restored
tmux kill-session -t "$SESSION"

for signal in PIPE QUIT USR1 USR2 ALRM PROF VTALRM XCPU XFSZ; do
    rm -f "$WORK/.status" "$WORK/OUT.GED"
    start_program "$1"
    start_with_gedcom story.txt OUT.GED
    answer_gedcom_header "Parish"
    wait_for "first line"
    kill -"$signal" "$(program_pid)"
    expect_status 0
    expect_terminal_restored
    expect_no_file TXTIN
    [ "$(grep -c 'TRLR' "$WORK/OUT.GED")" -eq 1 ] || fail "SIG$signal: not one trailer"
    tmux kill-session -t "$SESSION"
done
