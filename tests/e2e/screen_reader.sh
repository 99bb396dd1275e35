#!/usr/bin/env bash
# A game against the computer played by keys while a screen reader's view is
# read over AT-SPI (atspi.py): the hand as the tiles name it, the cell under
# the keyboard's frame as the focus moves, the laid word, the score and the
# computer's answer as they are announced.
# Usage: screen_reader.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
# The accessibility bus and registry come with a session bus of its own.
if [ -z "${E2E_SESSION_BUS:-}" ]; then
  E2E_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
e2e_init "$@" dbus-run-session
ATSPI=(/usr/bin/python3 "$(dirname "$(realpath "$0")")/atspi.py")
"${ATSPI[0]}" -c "import pyatspi" || e2e_fail "missing python3-pyatspi"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

keys() {
  local k
  for k in "$@"; do
    e2e_key "$k"
    sleep 0.3
  done
}
# heard PATTERN [SECONDS]: until an announcement matching PATTERN (a grep
# regular expression on "EVENT<TAB>ROLE<TAB>NAME") was heard.
heard() {
  for _ in $(seq $(( ${2:-5} * 4 ))); do
    grep -q -- "$1" "$E2E_HEARD" && return 0
    sleep 0.25
  done
  return 1
}
tree() { "${ATSPI[@]}" tree; }

e2e_start_x
e2e_workdir
E2E_HEARD=$PWD/heard.txt
: >"$E2E_HEARD"
"${ATSPI[@]}" listen "$E2E_HEARD" 2>>"$E2E_SHOTS/listener.log" &
LISTENER=$!
trap 'kill "$LISTENER" 2>/dev/null; cp "$E2E_HEARD" "$E2E_SHOTS/" 2>/dev/null; e2e_cleanup' EXIT
heard "^listening" || e2e_fail "the listener did not start"
e2e_start_app

tree >"$E2E_SHOTS/tree-start.txt" || e2e_fail "the tree could not be read"
grep -qP "\tmenu item\t-\tOne player$" "$E2E_SHOTS/tree-start.txt" ||
  e2e_fail "no menu item One player in the tree"
grep -qP "\ttable cell\t[^\t]*\t1,1, empty, Word x 3$" "$E2E_SHOTS/tree-start.txt" ||
  e2e_fail "cell 1,1 does not say its premium"

# "One player" is the first item of the main menu: its highlight is heard.
keys Down
heard $'focus:\tmenu item\tOne player' || e2e_fail "the highlighted item was not heard"
keys Return
sleep 2
e2e_shot 01-one-player

tree >"$E2E_SHOTS/tree-game.txt"
hand=$(grep -oP "\tlist\t[^\t]*\tLetters of Player-1: \K.*" "$E2E_SHOTS/tree-game.txt" | tr -d ' ')
e2e_log "heard hand: $hand"
[ ${#hand} -eq 7 ] || e2e_fail "the hand is not seven tiles: '$hand'"
tiles=$(grep -A7 -P "\tLetters of Player-1: " "$E2E_SHOTS/tree-game.txt" |
  grep -cP "\tlist item\t[^\t]*\t([A-Z] [0-9]+ pts\.|star)$" || true)
[ "$tiles" -ge 7 ] || e2e_fail "the tiles do not name their letters and points ($tiles)"
a="" b=""
for i in 0 1 2 3 4 5 6; do
  letter=${hand:i:1}
  [ "$letter" = "*" ] && continue
  if [ -z "$a" ]; then a=$letter; elif [ -z "$b" ]; then b=$letter; fi
done
[ -n "$b" ] || e2e_fail "hand without two letters: $hand"
word=$(echo "$a$b" | tr 'A-Z' 'a-z')
printf '"%s"\r\n' "$word" >>dicts/dict_eng.txt
e2e_log "word: $word"

# The first arrow key shows the frame on the centre; each typed letter lays
# a tile there and the frame steps right.
keys Left
heard $'focus:\ttable cell\t8,8, empty' || e2e_fail "the cell under the frame was not heard"
keys "${word:0:1}"
heard $'focus:\ttable cell\t9,8, empty' || e2e_fail "the frame's step was not heard"
heard $'accessible-name\ttable cell\t8,8, '"$a"' [0-9]* pts\., new' ||
  e2e_fail "the laid letter was not heard"
keys "${word:1:1}"
e2e_shot 02-typed
keys Return Return
heard $'accessible-name\t[a-z ]*\tMoves: 1) '"$word"' [0-9]' 10 || e2e_fail "the laid word was not heard"
heard $'accessible-name\tlabel\tPlayer-1 [1-9][0-9]* pts\.' || e2e_fail "the score was not heard"
heard $'accessible-name\tstatus bar\tWord "'"$word"'" - [0-9]* pts\.' || e2e_fail "the message was not heard"
# The current word's display is emptied once the word is fixed on the desk.
heard $'accessible-name\tlabel\tWord: $' || e2e_fail "the current word was not cleared"
sleep 1
e2e_shot 03-accepted
# "Next player move", the in-game panel's first item, by Page Down; then
# the computer's answer: its word in the move list and its score.
keys Next
heard $'focus:\tmenu item\tNext player move' || e2e_fail "the in-game item was not heard"
keys Return
heard $'accessible-name\t[a-z ]*\tMoves: 2) [a-z]* [0-9]' 40 ||
  e2e_fail "the computer's word was not heard"
heard $'accessible-name\tlabel\tPlayer-2 [1-9][0-9]* pts\.' 5 ||
  e2e_fail "the computer's score was not heard"
e2e_shot 04-answer
grep -P "accessible-name\t(status bar|label|text)\t" "$E2E_HEARD" | tail -n 8 | while read -r l; do
  e2e_log "heard: $l"
done
echo "1 passed, 0 failed"
