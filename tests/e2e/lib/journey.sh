# Shared helpers for journeys through the real program in tmux. Source it from a journey:
#   . "$(dirname "$0")/lib/journey.sh"
#   start_program "$1"          # $1 is the path of build/gleaner (ctest passes it); any
#                                # further arguments go to the program
#   wait_for "Press any key"; keys Space; type_text "story.txt"; keys Enter
#   finish                       # waits for the end, returns the exit status in $STATUS
# Every helper fails the journey (exit 1) with the screen shown when something does not come.
set -eu

GLEANER=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/gleaner-e2e.XXXXXX")
SESSION="gleaner-e2e-$$"
STATUS=""

cleanup() {
    tmux kill-session -t "$SESSION" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

screen() { tmux capture-pane -p -t "$SESSION"; }

fail() {
    echo "JOURNEY FAILED: $*" >&2
    echo "---- screen ----" >&2
    screen >&2 || true
    echo "----------------" >&2
    exit 1
}

# Starts the program in $WORK in an 80 x 25 terminal, with the arguments given after the
# program's path. The pane has no alternate screen, so it keeps showing what the program drew
# last after it ends, and what the program sends it is kept in $WORK/.output; the program
# starts once both are set.
start_program() {
    shift
    args=""
    for arg in "$@"; do args="$args '$arg'"; done
    rm -f "$WORK/.go"
    tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$WORK" \
        "while [ ! -e '$WORK/.go' ]; do sleep 0.02; done;
         stty -g > '$WORK/.stty-before'; env LANG=C.UTF-8 LC_ALL=C.UTF-8 '$GLEANER'$args;
         echo \$? > '$WORK/.status.new'; stty -g > '$WORK/.stty-after';
         mv '$WORK/.status.new' '$WORK/.status'; sleep 30"
    tmux set-option -w -t "$SESSION" alternate-screen off
    tmux pipe-pane -t "$SESSION" "cat >> '$WORK/.output'"
    touch "$WORK/.go"
}

# The program has sent the text to the terminal at some time, even if it is no longer shown.
expect_drawn() {
    grep -qaF -- "$1" "$WORK/.output" || fail "never drawn: $1"
}

# Ends this journey's program and session, for a journey that starts the program again.
restart_program() {
    tmux kill-session -t "$SESSION"
    rm -f "$WORK/.status"
    start_program "$@"
}

# Waits until the screen shows the text (a fixed string), at most 10 seconds.
wait_for() {
    i=0
    while ! screen | grep -qF -- "$1"; do
        i=$((i + 1))
        [ "$i" -gt 100 ] && fail "did not see: $1"
        sleep 0.1
    done
}

# Waits until the screen no longer shows the text.
wait_gone() {
    i=0
    while screen | grep -qF -- "$1"; do
        i=$((i + 1))
        [ "$i" -gt 100 ] && fail "still see: $1"
        sleep 0.1
    done
}

# Row n (1-25) of the screen.
row() { screen | sed -n "${1}p"; }

# Named keys, as tmux knows them: Enter Escape Up Down Left Right Home End PPage NPage IC DC
# Tab BTab Space, or single characters. A short pause after each lets the program keep up.
keys() {
    for k in "$@"; do
        tmux send-keys -t "$SESSION" "$k"
        sleep 0.05
    done
}

# Types the text literally.
type_text() {
    tmux send-keys -t "$SESSION" -l -- "$1"
    sleep 0.1
}

# Presses a key n times.
repeat_key() {
    n=$1; k=$2; i=0
    while [ "$i" -lt "$n" ]; do tmux send-keys -t "$SESSION" "$k"; i=$((i + 1)); done
    sleep 0.2
}

# The process id of this journey's program: the child of its tmux pane's shell (journeys run
# side by side, so a search by name could find another one's).
program_pid() {
    pane=$(tmux display-message -p -t "$SESSION" '#{pane_pid}')
    pgrep -P "$pane" -x gleaner || fail "no running program"
}

# Waits for the program to end; STATUS gets its exit status.
finish() {
    i=0
    while [ ! -s "$WORK/.status" ]; do
        i=$((i + 1))
        [ "$i" -gt 100 ] && fail "the program did not end"
        sleep 0.1
    done
    STATUS=$(cat "$WORK/.status")
}

expect_status() {
    finish
    [ "$STATUS" = "$1" ] || fail "exit status $STATUS, expected $1"
}

# The terminal modes after the program are those from before it.
expect_terminal_restored() {
    finish
    cmp -s "$WORK/.stty-before" "$WORK/.stty-after" || fail "terminal modes not restored"
    # The terminal's own modes as well: keypad and cursor keys off, the cursor shown.
    modes=$(tmux display-message -p -t "$SESSION" '#{keypad_flag}#{keypad_cursor_flag}#{cursor_flag}')
    [ "$modes" = "001" ] || fail "keypad, cursor-key and cursor modes left as $modes, not 001"
}

# Runs the start-up to the working screen with PAF output into a new set in $WORK/paf, and
# waits for the text key line (or for the text given second).
start_with_new_paf_set() {
    wait_for "Press any key to continue"
    keys Space
    wait_for "of input text file :"
    type_text "$1"; keys Enter
    wait_for "Make Selection by Number"
    keys 1
    wait_for "of PAF Data files :"
    type_text "paf"; keys Enter
    wait_for "Family Records not found in"
    keys c
    wait_for "${2:-<ESC> to DOS}"
}

# Title, the input file ($1), menu choice 2, the GEDCOM directory (empty: here) and the file
# name ($2, OUT.GED when not given).
start_with_gedcom() {
    wait_for "Press any key to continue"
    keys Space
    wait_for "of input text file :"
    type_text "$1"; keys Enter
    choose_gedcom_output "${2:-OUT.GED}"
}

# Into the form, Right n times to the field, Ins, the text, Enter; back in the text window.
type_field() {
    keys E
    wait_for "See No<T>es"
    repeat_key "$1" Right
    keys IC
    type_text "$2"; keys Enter
    wait_for "<ESC> to DOS"
}

# Marks `length` cells from the cursor on and stores them with the form keys given.
store() {
    length=$1; shift
    keys B; repeat_key $((length - 1)) Right; keys E
    wait_for "<S>urname"
    keys "$@"
    wait_for "<ESC> to DOS"
}

# Every row of the pane is blank.
expect_blank_screen() {
    [ -z "$(screen | tr -d ' \n')" ] || fail "the screen is not blank"
}

# At the output menu: GEDCOM output into the named file in $WORK.
choose_gedcom_output() {
    wait_for "Make Selection by Number"
    keys 2
    wait_for "of GEDCOM File to save :"
    keys Enter
    wait_for "Enter GEDCOM filename :"
    type_text "$1"; keys Enter
}

# The GEDCOM header screen: the source ($1) and the destination (PAF when not given).
answer_gedcom_header() {
    wait_for "GEDCOM HEADER DATA"
    type_text "$1"; keys Enter
    wait_for "Enter destination of data :"
    type_text "${2:-PAF}"; keys Enter
}

expect_no_file() { [ ! -e "$WORK/$1" ] || fail "$1 should not exist"; }
expect_file() { [ -e "$WORK/$1" ] || fail "$1 should exist"; }
