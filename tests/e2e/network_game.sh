#!/usr/bin/env bash
# Two copies of the program on one X server, each in its own data folder,
# connected through their settings dialogs on this machine's loopback
# address: the server's player lays a word and both players exchange and
# pass, three moves each way, the turn passing over the network each time.
# After the moves both save, and the two files must be the same. Then one
# program is killed and the other must tell its player and still save.
#   network_game.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -u
# Only this machine may hear the test: everything runs in a network of its
# own with the loopback interface alone, so the server's announcement and
# the game's connection never leave it.
if [ -z "${ZARVEK_E2E_NETNS:-}" ]; then
  export ZARVEK_E2E_NETNS=1
  if ! unshare -rn true 2>/dev/null; then
    echo "SKIP: no private network namespace here (unshare -rn), nothing is sent"
    exit 0
  fi
  exec unshare -rn bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
e2e_init "$@" python3
e2e_start_x

fail() { e2e_fail "$*"; }

# One program per folder: A is the server (player 1), B the client.
declare -A PID WIN DIR
start_copy() {
  local who=$1
  DIR[$who]=$(mktemp -d)
  cp -r "$E2E_DATA"/. "${DIR[$who]}"/
  rm -f "${DIR[$who]}"/saves/*.sav "${DIR[$who]}"/saves/*.cfg
  (cd "${DIR[$who]}" && exec "$E2E_BIN" >>"$E2E_SHOTS/program-$who.log" 2>&1) &
  PID[$who]=$!
  for _ in $(seq 80); do
    WIN[$who]=$(xdotool search --all --onlyvisible --pid "${PID[$who]}" --name "$E2E_TITLE" 2>/dev/null | head -n 1)
    [ -n "${WIN[$who]}" ] && break
    sleep 0.25
  done
  [ -n "${WIN[$who]}" ] || fail "copy $who did not open its window"
}
cleanup_copies() {
  for who in A B; do
    [ -n "${PID[$who]:-}" ] && kill "${PID[$who]}" 2>/dev/null
    [ -n "${DIR[$who]:-}" ] && rm -rf "${DIR[$who]}"
  done
  e2e_cleanup
}
trap cleanup_copies EXIT

start_copy A
start_copy B
# Side by side, so that every click lands on the copy it is meant for.
xdotool windowmove "${WIN[A]}" 0 0
xdotool windowmove "${WIN[B]}" 520 0
sleep 1.5

# Acting on copy WHO: its main window, or its settings dialog.
on() { E2E_WIN=${WIN[$1]}; }
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.6}"; }
# In a dialog: below its caption bar and inside its border.
TOP=21
click_dialog() { click_in "$1" $(( $2 + 1 )) $(( $3 + TOP )) "${4:-0.6}"; }
dialog_of() {
  local id=
  for _ in $(seq 40); do
    id=$(xdotool search --all --onlyvisible --pid "${PID[$1]}" --name "$2" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  return 1
}
focus() {
  if [ "$E2E_WM" = none ]; then xdotool windowfocus "$1"; else xdotool windowactivate --sync "$1"; fi
  sleep 0.3
}
# Replaces the text of the box at (X, Y) of window W.
type_into() {
  click_dialog "$1" "$2" "$3" 0.3
  xdotool key ctrl+a
  xdotool type --delay 60 "$4"
  sleep 0.3
}

# Controls of the dialog, from the page's top left at (6, 6) below the
# dialog's own caption (TOP pixels, with a one-pixel border).
PAGE_NEXT=(455 282)
CONNECTION=(187 133)
CREATE=(99 165)
JOIN=(275 165)
START_SERVER=(76 95)
SERVER_ADDRESS=(205 95)
SERVER_PORT=(334 95)
CONNECT=(76 213)
CONNECT_ADDRESS=(205 213)
CONNECT_PORT=(334 213)
PLAYERS_HEADING=(180 132)
OK=(430 19)

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1] % 9000 + 1000)')

# Settings, page 3, TCP/IP, then Create (A) or Join (B): page 4.
open_network_page() {
  local who=$1 bx=$2 by=$3
  on "$who"
  e2e_click $E2E_MENU_X "$(e2e_item_y 3)" 1 1.5
  local d
  d=$(dialog_of "$who" Settings) || fail "no settings dialog on $who"
  e2e_log "copy $who: window ${WIN[$who]}, dialog $d" >&2
  e2e_shot "dialog-$who"
  focus "$d"
  click_dialog "$d" "${PAGE_NEXT[@]}" 0.4
  click_dialog "$d" "${PAGE_NEXT[@]}" 0.4
  click_dialog "$d" "${CONNECTION[@]}" 0.6
  xdotool key Down Return
  sleep 0.6
  click_dialog "$d" "$bx" "$by" 0.8
  echo "$d"
}

dA=$(open_network_page A "${CREATE[@]}")
dA=${dA##*$'\n'}
type_into "$dA" "${SERVER_PORT[@]}" "$port"
click_dialog "$dA" "${START_SERVER[@]}" 1
e2e_shot server-started
dB=$(open_network_page B "${JOIN[@]}")
dB=${dB##*$'\n'}
type_into "$dB" "${CONNECT_ADDRESS[@]}" 127.0.0.1
e2e_shot address-offer
# The address box offers the games it has heard; a click on a heading closes
# the offer, which would otherwise take the next click.
click_dialog "$dB" "${PLAYERS_HEADING[@]}" 0.4
type_into "$dB" "${CONNECT_PORT[@]}" "$port"
click_dialog "$dB" "${CONNECT[@]}" 2
e2e_shot connected
click_dialog "$dA" "${OK[@]}" 2
click_dialog "$dB" "${OK[@]}" 2
e2e_shot game-started

# Menu items of the game, and the hands of the two players.
NEXT=0 CHANGE=1 SAVE=2
menu() { on "$1"; e2e_click $E2E_MENU_X "$(e2e_moves_y "$2")" 1 "${3:-1}"; }
save_game() {
  # The question box takes the key: OK.
  menu "$1" $SAVE 0.8
  xdotool key Return
  sleep 1
  e2e_wait_for_file "${DIR[$1]}/saves/save.sav" 20 || fail "copy $1 did not save"
}
saved() { tr -d '\r' <"${DIR[$1]}/saves/save.sav"; }
# A word of two letters of the dictionary that the hand (no stars) can lay.
two_letter_word() {
  python3 - "$1" "$E2E_DATA/dicts/dict_eng.txt" <<'PY'
import sys
hand = sys.argv[1].lower()
for line in open(sys.argv[2], encoding="latin-1"):
    w = line.strip().strip('"')
    if len(w) == 2 and all(w.count(c) <= hand.count(c) for c in w):
        print(w); break
PY
}
slot_of() { # slot_of HAND LETTER [SKIP_SLOT]: 1-based slot of the letter
  local hand=$1 letter=$2 skip=${3:-0} i
  for i in $(seq ${#hand}); do
    [ "${hand:i-1:1}" = "$letter" ] && [ "$i" != "$skip" ] && { echo "$i"; return; }
  done
}
# The mover's player is P (1: copy A, 2: copy B).
lay() { # lay P SLOT COLUMN ROW
  on "$2"
  e2e_drag "$(e2e_slot_x "$3")" "$(e2e_hand_y "$1")" "$(e2e_cell_x "$4")" "$(e2e_cell_y "$5")"
}
exchange() { # exchange WHO P: gives back slots 1 to 3
  menu "$1" $CHANGE 1
  for s in 1 2 3; do e2e_click "$(e2e_slot_x "$s")" "$(e2e_hand_y "$2")" 1 0.5; done
  menu "$1" $CHANGE 4
}
pass() { menu "$1" $NEXT 1.5; }

# Move 1, A: a word through the centre, if the hand has one; else an exchange.
save_game A
hand=$(saved A | sed -n 21p)
word=$(two_letter_word "$hand" | tr a-z A-Z)
e2e_log "hand $hand, word ${word:-none}"
if [ -n "$word" ]; then
  s1=$(slot_of "$hand" "${word:0:1}")
  s2=$(slot_of "$hand" "${word:1:1}" "$s1")
  lay 1 A "$s1" 8 8
  # The slot of the second letter moved up if it came after the first.
  lay 1 A "$s2" 9 8
  on A
  e2e_click_cell 8 8 3 0.5
  e2e_click_cell 9 8 3 0.5
  e2e_click_cell 9 8 3 4
  e2e_shot word-laid
  pass A
else
  # Four turns without a word would end the game before it is saved: a
  # hand with no word exchanges instead, which hands the turn over too.
  exchange A 1
fi
e2e_shot move1
exchange B 2
e2e_shot move2
pass A
pass B
exchange A 1
pass B
e2e_shot six-moves

save_game A
save_game B
a=$(saved A) b=$(saved B)
[ "$a" = "$b" ] || { diff <(echo "$a") <(echo "$b"); fail "the two saved games differ"; }
echo "$a" | sed -n 26p | grep -qx 5 || fail "not saved as a network game"
echo "$a" | grep -q "change letters::pl2" || fail "the client's exchange is not in the word list"
if [ -n "$word" ]; then
  echo "$a" | sed -n 12p | grep -q -- "-------$word------" || fail "the word is not on the desk"
fi
e2e_log "both copies saved the same game"

# The client goes away: the server's player is told and can still save.
kill -9 "${PID[B]}"
PID[B]=
sleep 4
e2e_shot connection-lost
rm -f "${DIR[A]}/saves/save.sav"
save_game A
saved A | sed -n 26p | grep -qx 5 || fail "the game after the lost connection was not saved"
e2e_log "passed"
