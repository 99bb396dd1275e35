#!/usr/bin/env bash
# A player's session in the real window under Xvfb, driven by real mouse and
# key events at the positions of the layout: a two-player game with a word,
# an exchange, save, load and exit; then a game against the computer up to
# the computer's first word. Screenshots are kept in the build folder.
# Usage: player_session.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
bin=$1 data=$2 build=$3
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

shots=$build/e2e-screenshots
work=$(mktemp -d)
rm -rf "$shots" && mkdir -p "$shots"
cp -r "$data"/. "$work"/
rm -f "$work"/saves/*.sav "$work"/saves/*.cfg
cd "$work"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

fail() { echo "FAIL: $*"; shot failure; exit 1; }
shot() { import -window root "$shots/$1.png" 2>/dev/null || true; }
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-0.6}"; }
# Drags with the left button in small steps so the drag starts and drops.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1; sleep 0.2
  xdotool mousemove $(( $1 + 6 )) $(( $2 - 6 )); sleep 0.2
  xdotool mousemove $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )); sleep 0.2
  xdotool mousemove "$3" "$4"; sleep 0.3
  xdotool mouseup 1; sleep 0.8
}
# Answers the modal question on the screen with Enter (its default is OK).
answer() {
  sleep 0.8
  local dialog
  dialog=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
  [ -n "$dialog" ] && xdotool windowfocus "$dialog" 2>/dev/null || true
  xdotool key Return; sleep 0.8
}
wait_for_file() {
  for _ in $(seq "${2:-20}"); do [ -s "$1" ] && return 0; sleep 0.25; done
  return 1
}
# "Save this game" and its question; clicks made during an animation are
# dropped by the game, so it tries a few times.
save_game() {
  rm -f saves/save.sav
  for _ in 1 2 3 4; do
    click $menu_x "$(moves_y 2)"
    answer "Zarvek"
    wait_for_file saves/save.sav && return 0
  done
  return 1
}

# Positions in pixels (15 twips make a pixel): desk cells from (20, 20) at a
# pitch of 326 twips, player 1's hand slots at 450 * i + 740 twips in the strip.
cell_x() { echo $(( 20 + (100 + 326 * ($1 - 1)) / 15 + 9 )); }
slot_x() { echo $(( 20 + (450 * $1 + 740) / 15 + 10 )); }
hand1_y=380
menu_x=405
item_y() { echo $(( 83 + 18 * $1 )); }      # main menu items 0..8
moves_y() { echo $(( 257 + 18 * $1 )); }     # in-game items 0..3

"$bin" >"$shots/program.log" 2>&1 &
app=$!
sleep 3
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
cp saves/save.sav "$shots/after-exchange.sav"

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
for _ in $(seq 40); do kill -0 "$app" 2>/dev/null || break; sleep 0.25; done
kill -0 "$app" 2>/dev/null && fail "the program did not exit"
app=
[ -s saves/zarvek.cfg ] || fail "no settings file after exit"
head -n 1 saves/zarvek.cfg | grep -q "Don't modify this file !" || fail "settings header"

# One game against the computer, up to its first word.
"$bin" >>"$shots/program.log" 2>&1 &
app=$!
sleep 3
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
