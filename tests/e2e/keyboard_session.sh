#!/usr/bin/env bash
# A game played with the keyboard only, in the real window under Xvfb: the
# menu by arrow keys, a first word typed onto the centre, marked and
# submitted with Return, the game saved through the in-game panel's items.
# Screenshots are kept in the build folder.
# Usage: keyboard_session.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2") build=$(realpath "$3")
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

shots=$build/e2e-keyboard
work=$(mktemp -d)
rm -rf "$shots" && mkdir -p "$shots"
cp -r "$data"/. "$work"/
rm -f "$work"/saves/*.sav "$work"/saves/*.cfg
cd "$work"

# Xvfb picks a free display and writes its number to the pipe.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r -t 20 number <&3 || { echo "Xvfb did not start"; exit 1; }
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=:$number QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*"; shot failure; exit 1; }
shot() { import -window root "$shots/$1.png" 2>/dev/null || true; }
window=
focus_game() { xdotool windowfocus "$window" 2>/dev/null || true; sleep 0.2; }
keys() {
  focus_game
  for k in "$@"; do xdotool key "$k"; sleep 0.25; done
}
# Return answers the modal question (its default is OK).
answer() {
  sleep 0.8
  local dialog
  dialog=$(xdotool search --onlyvisible --name "Zarvek" 2>/dev/null | tail -n 1 || true)
  [ -n "$dialog" ] && xdotool windowfocus "$dialog" 2>/dev/null || true
  xdotool key Return; sleep 0.8
}
wait_for_file() {
  for _ in $(seq "${2:-20}"); do [ -s "$1" ] && return 0; sleep 0.25; done
  return 1
}
# "Save this game" is the third item of the in-game panel: Left leaves the
# panel (or only shows the desk's cursor), then Page Down highlights the
# panel's items from the first.
save_game() {
  rm -f saves/save.sav
  keys Left Next Next Next Return
  answer
  wait_for_file saves/save.sav
}

"$bin" >"$shots/program.log" 2>&1 &
app=$!
for _ in $(seq 40); do
  window=$(xdotool search --onlyvisible --name "Zarvek/Tesselka v1.2" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.25
done
[ -n "$window" ] || fail "no window"
sleep 1

# "Two players" is the second item of the main menu.
keys Down Down
shot 01-highlight
keys Return
sleep 2
shot 02-two-players
save_game || fail "no saved game after Save"
hand=$(sed -n 21p saves/save.sav | tr -d '\r')
echo "dealt hand: $hand"
a="" b=""
for i in 0 1 2 3 4 5 6; do
  letter=${hand:i:1}
  [ "$letter" = "*" ] && continue
  if [ -z "$a" ]; then a=$letter; elif [ -z "$b" ]; then b=$letter; fi
done
[ -n "$b" ] || fail "hand without two letters: $hand"
word=$(echo "$a$b" | tr 'A-Z' 'a-z')
printf '"%s"\r\n' "$word" >> dicts/dict_eng.txt
echo "word: $word"

# The cursor starts on the centre: the typed letters go there and to its
# right; Return marks the word, a second Return submits it.
keys "${word:0:1}" "${word:1:1}"
shot 03-typed
keys Return
shot 04-marked
keys Return
sleep 3
shot 05-accepted

save_game || fail "no saved game after the word"
score=$(sed -n 28p saves/save.sav | tr -d '\r')
echo "score of player 1: $score"
[ "$score" -gt 0 ] || fail "the word scored nothing"
grep -q ") $word " saves/save.sav || fail "the word is not in the word list"

# F2 outlines a hint and names it on the message line; the game is unchanged.
cp saves/save.sav before-hint.sav
keys F2
sleep 0.5
shot 06-hint
save_game || fail "no saved game after the hint"
cmp -s before-hint.sav saves/save.sav || fail "the hint changed the game"
echo "1 passed, 0 failed"
