#!/bin/sh
# Binary text reaches the screen only as glyphs; a terminal too small gets a notice and the
# screen comes back when it is large enough; SIGTERM and SIGHUP leave like Esc, and a crash puts
# the terminal back.
. "$(dirname "$0")/lib/journey.sh"

# An escape sequence that would clear the screen, NUL and control bytes, high bytes.
printf 'abc\033[2Jdef\000\001 \200\351 end\r\nsecond\n' > "$WORK/odd.txt"
mkdir "$WORK/paf"

for signal in TERM HUP; do
    rm -f "$WORK/.status"
    start_program "$1"
    start_with_new_paf_set odd.txt
    row 13 | grep -qF 'abc←[2Jdef ☺ ÇΘ end' || fail "glyphs of the odd bytes"
    row 1 | grep -qF 'SurName' || fail "the form was cleared by the text"
    if [ "$signal" = TERM ]; then
        tmux resize-window -t "$SESSION" -x 60 -y 20
        wait_for "needs a terminal of at least 80 columns and 25 rows"
        tmux resize-window -t "$SESSION" -x 80 -y 25
        wait_for "<ESC> to DOS"
        row 13 | grep -qF 'abc←[2Jdef' || fail "the text after the resize"
    fi
    kill -"$signal" "$(program_pid)"
    expect_status 0
    expect_terminal_restored
    expect_no_file TXTIN
    tmux kill-session -t "$SESSION"
    rm -rf "$WORK/paf"; mkdir "$WORK/paf"
done

rm -f "$WORK/.status"
start_program "$1"
wait_for "Press any key to continue"
kill -SEGV "$(program_pid)"
finish
[ "$STATUS" -ne 0 ] || fail "a crash must not end with status 0"
expect_terminal_restored
