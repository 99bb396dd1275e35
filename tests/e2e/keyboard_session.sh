#!/usr/bin/env bash
# A game played with the keyboard only, in the real window: the menu by
# arrow keys, a first word typed onto the centre, marked and submitted with
# Return, the game saved through the in-game panel's items, and a hint that
# leaves the game as it was. Screenshots are kept in the build folder.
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

# "Two players" is the second item of the main menu.
keys Down Down
e2e_shot 01-highlight
keys Return
sleep 2
e2e_shot 02-two-players
save_game || e2e_fail "no saved game after Save"
hand=$(e2e_saved_hand)
e2e_log "dealt hand: $hand"
a="" b=""
for i in 0 1 2 3 4 5 6; do
  letter=${hand:i:1}
  [ "$letter" = "*" ] && continue
  if [ -z "$a" ]; then a=$letter; elif [ -z "$b" ]; then b=$letter; fi
done
[ -n "$b" ] || e2e_fail "hand without two letters: $hand"
word=$(echo "$a$b" | tr 'A-Z' 'a-z')
printf '"%s"\r\n' "$word" >> dicts/dict_eng.txt
e2e_log "word: $word"

# The cursor starts on the centre: the typed letters go there and to its
# right; Return marks the word, a second Return submits it.
keys "${word:0:1}" "${word:1:1}"
e2e_shot 03-typed
keys Return
e2e_shot 04-marked
keys Return
sleep 3
e2e_shot 05-accepted

save_game || e2e_fail "no saved game after the word"
score=$(sed -n 28p saves/save.sav | tr -d '\r')
e2e_log "score of player 1: $score"
[ "$score" -gt 0 ] || e2e_fail "the word scored nothing"
grep -q ") $word " saves/save.sav || e2e_fail "the word is not in the word list"

# F2 outlines a hint and names it on the message line; the game is unchanged.
cp saves/save.sav before-hint.sav
keys F2
# The first search of a run packs the word list (slow in a checked build).
sleep 3
e2e_shot 06-hint
save_game || e2e_fail "no saved game after the hint"
cmp -s before-hint.sav saves/save.sav || e2e_fail "the hint changed the game"
echo "1 passed, 0 failed"
