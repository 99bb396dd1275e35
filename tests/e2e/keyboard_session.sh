#!/usr/bin/env bash
# A game played with the keyboard only, in the real window: the menu by
# arrow keys, a first word typed onto the centre with one letter too many,
# taken back by Backspace, marked and submitted with Return; a turn passed
# from the in-game panel that a second Return does not pass back; the game
# saved through the panel's items; a hint that leaves the game as it was;
# and a second game whose frame starts on the centre again, its word marked
# from the frame's letter with the span outlined. Screenshots are kept in
# the build folder.
# Usage: keyboard_session.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "$@"

keys() {
  local k
  for k in "$@"; do
    e2e_key "$k"
    sleep 0.25
  done
}
# "Save this game" is the third item of the in-game panel: Left leaves the
# panel (or only shows the desk's cursor), then Page Down highlights the
# panel's items from the first. Return answers the question (OK).
save_game() {
  rm -f saves/save.sav
  keys Left Next Next Next Return
  sleep 0.8
  e2e_answer "Zarvek"
  e2e_wait_for_file saves/save.sav
}

e2e_start_x
e2e_start_app

# The first two letters of the saved hand that are not stars, as a word
# added to the dictionary, and the third.
pick_word() {
  hand=$(e2e_saved_hand)
  e2e_log "dealt hand: $hand"
  a="" b="" c=""
  for i in 0 1 2 3 4 5 6; do
    letter=${hand:i:1}
    [ "$letter" = "*" ] && continue
    if [ -z "$a" ]; then a=$letter; elif [ -z "$b" ]; then b=$letter; elif [ -z "$c" ]; then c=$letter; fi
  done
  [ -n "$c" ] || e2e_fail "hand without three letters: $hand"
  word=$(echo "$a$b" | tr 'A-Z' 'a-z')
  extra=$(echo "$c" | tr 'A-Z' 'a-z')
  printf '"%s"\r\n' "$word" >> dicts/dict_eng.txt
  e2e_log "word: $word"
}

# "Two players" is the second item of the main menu.
keys Down Down
e2e_shot 01-highlight
keys Return
sleep 2
e2e_shot 02-two-players
save_game || e2e_fail "no saved game after Save"
pick_word

# The frame starts on the centre: the typed letters go there and to its
# right. Backspace takes the third back; Return marks the word, a second
# Return submits it.
keys "${word:0:1}" "${word:1:1}" "$extra"
e2e_shot 03-typed
keys BackSpace Return
e2e_shot 04-marked
keys Return
sleep 3
e2e_shot 05-accepted

# Player 1 hands the turn over from the panel; player 2's turn starts on the
# board, so a second Return passes nothing back.
keys Next Return
sleep 1.5
keys Return
sleep 1
save_game || e2e_fail "no saved game after the word"
score=$(sed -n 28p saves/save.sav | tr -d '\r')
active=$(sed -n 25p saves/save.sav | tr -d '\r')
e2e_log "score of player 1: $score, player to move: $active"
[ "$score" -gt 0 ] || e2e_fail "the word scored nothing"
[ "$active" = 2 ] || e2e_fail "a second Return passed the turn back"
grep -q ") $word " saves/save.sav || e2e_fail "the word is not in the word list"

# F2 outlines a hint and names it on the message line; the game is unchanged.
cp saves/save.sav before-hint.sav
keys F2
# The first search of a run packs the word list (slow in a checked build).
sleep 3
e2e_shot 06-hint
save_game || e2e_fail "no saved game after the hint"
cmp -s before-hint.sav saves/save.sav || e2e_fail "the hint changed the game"

# Escape and OK leave the game, and "Two players" starts another. Its
# frame is on the centre again, wherever the last game left it; Shift+Right
# on the word's first letter outlines the span Return marks.
keys Escape
e2e_answer "Zarvek" || e2e_fail "no question on leaving"
keys Down Down Return
sleep 2
save_game || e2e_fail "no saved game in the second game"
pick_word
keys "${word:0:1}" "${word:1:1}" Left Left shift+Right
e2e_shot 07-span
keys Return Return
sleep 3
e2e_shot 08-second-word
save_game || e2e_fail "no saved game after the second word"
row=$(sed -n 12p saves/save.sav | tr -d '\r')
e2e_log "row 8: $row"
[ "${row:7:2}" = "$a$b" ] || e2e_fail "the second word is not on the centre"
[ "$(sed -n 28p saves/save.sav | tr -d '\r')" -gt 0 ] || e2e_fail "the second word scored nothing"
echo "1 passed, 0 failed"
