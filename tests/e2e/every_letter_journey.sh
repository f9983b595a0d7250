#!/bin/sh
# Names of many languages in a UTF-8 terminal: the text window shows them as written, W and
# word marks and a block across two lines capture them whole, a double-width name keeps the
# columns of the rest of its line, typed letters are all kept, and the GEDCOM file holds every
# one of them (the typed header too), the surnames in capitals by the Unicode rule.
. "$(dirname "$0")/lib/journey.sh"

printf '%s\r\n' \
    "Þóroddsdóttir Guðrún Reykjavík" \
    "李小龍 Lee born 1940 in 舊金山" \
    "Łukasz Wróblewski of Żółkiewka, son of Řehoř Dvořák" \
    "Ősz Győző; Nguyễn Thị; Παπαδόπουλος; Şahin Işık" > "$WORK/names.txt"

start_program "$1"
start_with_gedcom names.txt
answer_gedcom_header "Þjóðræknisfélags Íslendinga" "Ísafjörður"
wait_for "<ESC> to DOS"
[ "$(row 13 | sed 's/ *$//')" = "Þóroddsdóttir Guðrún Reykjavík" ] || fail "row 13 is not the text as written"
[ "$(row 14 | sed 's/ *$//')" = "李小龍 Lee born 1940 in 舊金山" ] || fail "row 14 is not the text as written"
row 16 | grep -q "^Ősz Győző; Nguyễn Thị; Παπαδόπουλος; Şahin Işık" || fail "row 16"

# Person 1: W takes the surname whole into SurName; Ctrl-Right and W the given name into Giv1.
keys W; wait_for "<S>urname"; keys Enter
wait_for "ÞÓRODDSDÓTTIR"
keys C-Right W; wait_for "<S>urname"; keys Right Enter
wait_for "Giv1: Guðrún"
# A block from Dvořák, the last word of row 15, on to the first word of row 16: into Title.
keys Down Down End C-Left
keys B C-Right C-Right E
wait_for "<S>urname"
keys I Enter
wait_for "Title: Dvořák Ősz"
keys F; wait_for "SEX has not been entered"; keys F
wait_gone "ÞÓRODDSDÓTTIR"

# Person 2 (the short text's page now starts with its top marker, the cursor on it): the wide
# name takes six cells, and "Lee" starts in column 8, where seven Rights go.
row 13 | grep -q "TOP OF FILE" || fail "the page after filing"
keys Down Down
keys W; wait_for "<S>urname"; keys Enter
wait_for "SurName : 李小龍"
keys Home
repeat_key 7 Right
keys W; wait_for "<S>urname"; keys Right Enter
wait_for "Giv1: Lee"
keys F; wait_for "SEX has not been entered"; keys M
wait_gone "SurName : 李小龍"

# Person 3, typed: every letter is stored, none rings the bell.
type_field 0 "Жуков"
wait_for "SurName : ЖУКОВ"
type_field 1 "Георгий"
type_field 7 "Dalasýsla"
wait_for "Dalasýsla"
# Search folds case by Unicode: the Greek name in small letters finds it.
keys /; wait_for "Search for:"; type_text "παπαδόπουλος"; keys Enter
keys W; wait_for "<S>urname"; keys Down Down Right Right Enter  # into POB2
keys F; wait_for "SEX has not been entered"; keys M
wait_gone "ЖУКОВ"
keys Escape
expect_status 0

ged="$WORK/OUT.GED"
cr=$(printf '\r')
iconv -f UTF-8 -t UTF-8 "$ged" > /dev/null || fail "the GEDCOM file is not valid UTF-8"
for line in \
    "1 SOUR Þjóðræknisfélags Íslendinga" \
    "1 DEST Ísafjörður" \
    "1 NAME Guðrún  /ÞÓRODDSDÓTTIR/" \
    "1 TITL Dvořák Ősz" \
    "1 NAME Lee  /李小龍/" \
    "1 NAME Георгий  /ЖУКОВ/" \
    "2 PLAC Dalasýsla, Παπαδόπουλος, "; do
    grep -qxF "$line$cr" "$ged" || fail "the GEDCOM file lacks: $line"
done
echo "every letter journey passed"
