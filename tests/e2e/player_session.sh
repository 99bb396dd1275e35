#!/usr/bin/env bash
# A player's session in the real window under Xvfb, driven by real mouse and
# key events at the positions of the layout: a two-player game with a word,
# an exchange, save, load and exit; then a game against the computer up to
# the computer's first word. Screenshots are kept in the build folder.
# Usage: player_session.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "$@"

fail() { e2e_fail "$@"; }
shot() { e2e_shot "$@"; }
click() { e2e_click "$@"; }
drag() { e2e_drag "$@"; }
answer() { sleep 0.8; e2e_answer "^Zarvek" || true; }
wait_for_file() { e2e_wait_for_file "$@"; }
save_game() { e2e_save_game; }
cell_x() { e2e_cell_x "$1"; }
slot_x() { e2e_slot_x "$1"; }
hand1_y=$(e2e_hand_y 1)
menu_x=$E2E_MENU_X
item_y() { e2e_item_y "$1"; }
moves_y() { e2e_moves_y "$1"; }

e2e_start_x
e2e_start_app
shot 01-start

# Two players.
click $menu_x "$(item_y 1)" 1 2.5
shot 02-two-players
# Save to read the dealt hand.
save_game || fail "no saved game after Save"
hand=$(sed -n 21p saves/save.sav | tr -d '\r')
echo "dealt hand: $hand"
# Two slots without stars make the word.
a=0 b=0
for i in 1 2 3 4 5 6 7; do
  [ "${hand:i-1:1}" = "*" ] && continue
  if [ $a -eq 0 ]; then a=$i; elif [ $b -eq 0 ]; then b=$i; fi
done
[ $b -gt 0 ] || fail "hand without two letters: $hand"
word=$(echo "${hand:a-1:1}${hand:b-1:1}" | tr 'A-Z' 'a-z')
printf '"%s"\r\n' "$word" >> dicts/dict_eng.txt
echo "word: $word"

drag "$(slot_x $a)" $hand1_y "$(cell_x 8)" "$(cell_x 8)"
drag "$(slot_x $b)" $hand1_y "$(cell_x 9)" "$(cell_x 8)"
shot 03-laid
click "$(cell_x 8)" "$(cell_x 8)" 3
click "$(cell_x 9)" "$(cell_x 8)" 3
shot 04-selected
click "$(cell_x 9)" "$(cell_x 8)" 3 3
shot 05-accepted

# Save and read the score.
save_game || fail "no saved game after the word"
score=$(sed -n 28p saves/save.sav | tr -d '\r')
echo "score of player 1: $score"
[ "$score" -gt 0 ] || fail "the word scored nothing"
grep -q ") $word " saves/save.sav || fail "the word is not in the word list"

# Next player, then an exchange of one tile for player 2.
click $menu_x "$(moves_y 0)" 1 1.5
click $menu_x "$(moves_y 1)" 1 1
click "$(slot_x 1)" 409 1 1
click $menu_x "$(moves_y 1)" 1 4
shot 06-exchanged
save_game || fail "no saved game after the exchange"
sed -n 25p saves/save.sav | tr -d '\r' | grep -qx 1 || fail "the exchange did not pass the turn"
cp saves/save.sav "$E2E_SHOTS/after-exchange.sav"

# Leave the game, load it again, check the score came back.
click $menu_x "$(moves_y 3)"
answer "Zarvek"
click $menu_x "$(item_y 2)" 1 2
shot 07-loaded
save_game || fail "no saved game after loading"
[ "$(sed -n 28p saves/save.sav | tr -d '\r')" = "$score" ] || fail "the loaded score differs"

# Exit through the menu; the settings file must be written.
click $menu_x "$(moves_y 3)"
answer "Zarvek"
click $menu_x "$(item_y 8)" 1 2
e2e_wait_exit 10 || fail "the program did not exit"
[ -s saves/zarvek.cfg ] || fail "no settings file after exit"
head -n 1 saves/zarvek.cfg | grep -q "Don't modify this file !" || fail "settings header"

# One game against the computer, up to its first word.
e2e_start_app
click $menu_x "$(item_y 0)" 1 2.5
save_game || fail "no saved game in the computer game"
hand=$(sed -n 21p saves/save.sav | tr -d '\r')
a=0 b=0
for i in 1 2 3 4 5 6 7; do
  [ "${hand:i-1:1}" = "*" ] && continue
  if [ $a -eq 0 ]; then a=$i; elif [ $b -eq 0 ]; then b=$i; fi
done
word=$(echo "${hand:a-1:1}${hand:b-1:1}" | tr 'A-Z' 'a-z')
printf '"%s"\r\n' "$word" >> dicts/dict_eng.txt
drag "$(slot_x $a)" $hand1_y "$(cell_x 8)" "$(cell_x 8)"
drag "$(slot_x $b)" $hand1_y "$(cell_x 9)" "$(cell_x 8)"
click "$(cell_x 8)" "$(cell_x 8)" 3
click "$(cell_x 9)" "$(cell_x 8)" 3
click "$(cell_x 9)" "$(cell_x 8)" 3 3
click $menu_x "$(moves_y 0)" 1 1
# The computer thinks and lays its word, then hands the turn back.
for _ in $(seq 120); do
  rm -f saves/save.sav
  sleep 1
  click $menu_x "$(moves_y 2)" 1 0.3
  answer "Zarvek"
  if wait_for_file saves/save.sav 4 && [ "$(sed -n 25p saves/save.sav | tr -d '\r')" = 1 ]; then
    break
  fi
done
shot 08-computer-word
score2=$(sed -n 29p saves/save.sav | tr -d '\r')
echo "score of the computer: $score2"
[ "$score2" -gt 0 ] || fail "the computer laid no word"
echo "1 passed, 0 failed"
