#!/bin/sh
# The exits that clear the screen leave a blank terminal behind: Quit at the text-not-found
# prompt, Quit at the PAF not-found dialogue, Esc in the text window with PAF output.
. "$(dirname "$0")/lib/journey.sh"

echo "Line one of the register" > "$WORK/register.txt"
mkdir "$WORK/paf"

start_program "$1"
wait_for "Press any key to continue"
keys Space
wait_for "of input text file :"
type_text "nothere.txt"; keys Enter
wait_for "Text not found in nothere.txt"
keys q
expect_status 0
expect_blank_screen

restart_program "$1"
wait_for "Press any key to continue"
keys Space
wait_for "of input text file :"
type_text "register.txt"; keys Enter
wait_for "Make Selection by Number"
keys 1
wait_for "of PAF Data files :"
type_text "paf"; keys Enter
wait_for "Family Records not found in"
keys q
expect_status 0
expect_blank_screen
expect_terminal_restored

restart_program "$1"
start_with_new_paf_set register.txt
keys Escape
expect_status 0
expect_blank_screen
expect_no_file TXTIN
echo "exits journey passed"
