# Two copies of the program on one X server, each in a data folder of its
# own, and what the network games' tests do with them: their settings
# dialogs, their menus and hands, and a short game of a word, exchanges and
# passes, after which both copies save the same game. Sourced after lib.sh
# and e2e_start_x; copy A is player 1, B player 2.

fail() { e2e_fail "$*"; }

# One program per folder: A is the server (player 1), B the client.
declare -A PID WIN DIR
start_copy() {
  local who=$1
  DIR[$who]=$(mktemp -d)
  cp -r "$E2E_DATA"/. "${DIR[$who]}"/
  rm -f "${DIR[$who]}"/saves/*.sav "${DIR[$who]}"/saves/*.cfg
  launch_copy "$who"
}
# Starts copy WHO in its folder (again, after a crash, with what it kept);
# its window is the main window, not a question it asks at once.
launch_copy() {
  local who=$1 w
  (cd "${DIR[$who]}" && exec "$E2E_BIN" >>"$E2E_SHOTS/program-$who.log" 2>&1) &
  PID[$who]=$!
  WIN[$who]=
  for _ in $(seq 80); do
    for w in $(xdotool search --all --onlyvisible --pid "${PID[$who]}" --name "$E2E_TITLE" 2>/dev/null); do
      xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 500x500' && WIN[$who]=$w
    done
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
  # What a test started besides (a broker).
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  e2e_cleanup
}
trap cleanup_copies EXIT

start_two_copies() {
  start_copy A
  start_copy B
  # Side by side, so that every click lands on the copy it is meant for.
  xdotool windowmove "${WIN[A]}" 0 0
  xdotool windowmove "${WIN[B]}" 520 0
  sleep 1.5
}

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

# Settings, page 3, the connection type DOWNS below "No connections"
# (1 TCP/IP, 2 a broker), then Create or Join at (BX, BY): page 4. Prints
# the dialog's window.
open_network_page() {
  local who=$1 bx=$2 by=$3 downs=$4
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
  for _ in $(seq "$downs"); do xdotool key Down; done
  xdotool key Return
  sleep 0.6
  click_dialog "$d" "$bx" "$by" 0.8
  echo "$d"
}

# The copies' game over TCP on the loopback address: A creates it on a free
# port, B joins, and both press OK.
start_tcp_game() {
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1] % 9000 + 1000)')
  dA=$(open_network_page A "${CREATE[@]}" 1)
  dA=${dA##*$'\n'}
  type_into "$dA" "${SERVER_PORT[@]}" "$port"
  click_dialog "$dA" "${START_SERVER[@]}" 1
  e2e_shot server-started
  dB=$(open_network_page B "${JOIN[@]}" 1)
  dB=${dB##*$'\n'}
  type_into "$dB" "${CONNECT_ADDRESS[@]}" 127.0.0.1
  e2e_shot address-offer
  # The address box offers the games it has heard; a click on a heading
  # closes the offer, which would otherwise take the next click.
  click_dialog "$dB" "${PLAYERS_HEADING[@]}" 0.4
  type_into "$dB" "${CONNECT_PORT[@]}" "$port"
  click_dialog "$dB" "${CONNECT[@]}" 2
  e2e_shot connected
  click_dialog "$dA" "${OK[@]}" 2
  click_dialog "$dB" "${OK[@]}" 2
  e2e_shot game-started
}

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

# A tile of HAND that makes a two-letter word with a letter of WORD (laid
# from (8, 8) to the right): "SLOT COLUMN ROW LETTER", below or above it.
# WORD itself is used, so the game would refuse it a second time.
crossing_tile() {
  python3 - "$1" "$2" "$E2E_DATA/dicts/dict_eng.txt" <<'PY'
import sys
hand, laid = sys.argv[1].lower(), sys.argv[2].lower()
words = set()
for line in open(sys.argv[3], encoding="latin-1"):
    w = line.strip().strip('"')
    if len(w) == 2:
        words.add(w)
for i, c in enumerate(laid):
    for slot, t in enumerate(hand, 1):
        if not t.isalpha():
            continue
        for word, row in ((c + t, 9), (t + c, 7)):
            if word in words and word != laid:
                print(slot, 8 + i, row, t.upper()); sys.exit()
PY
}

# Six moves, three each way, each handing the turn over; then both save and
# the two files must be the same network game. With "lay", B's first move
# lays a tile by drag beside A's word (when both can), then exchanges later.
play_six_moves() {
  local b_lays=${1:-}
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
  tile=
  if [ -n "$b_lays" ] && [ -n "$word" ]; then
    save_game B
    tile=$(crossing_tile "$(saved B | sed -n 22p)" "$word")
    e2e_log "B's hand $(saved B | sed -n 22p), tile ${tile:-none}"
  fi
  if [ -n "$tile" ]; then
    read -r bslot bcol brow bletter <<<"$tile"
    lay 2 B "$bslot" "$bcol" "$brow"
    on B
    # The word runs down from the upper of its two cells.
    e2e_click_cell "$bcol" $(( brow < 8 ? brow : 8 )) 3 0.5
    e2e_click_cell "$bcol" $(( brow < 8 ? 8 : brow )) 3 0.5
    e2e_click_cell "$bcol" $(( brow < 8 ? 8 : brow )) 3 4
    e2e_shot b-word-laid
    pass B
    e2e_shot move2
    pass A
    exchange B 2
  else
    exchange B 2
    e2e_shot move2
    pass A
    pass B
  fi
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
  if [ -n "$tile" ]; then
    [ "$(echo "$a" | sed -n "$(( brow + 4 ))p" | cut -c"$bcol")" = "$bletter" ] ||
      fail "the guest's tile is not on the desk after the hand-over"
  fi
  e2e_log "both copies saved the same game"
}

# The kept games of the network games that go on after a loss.
kept() { echo "${DIR[$1]}/saves/kept.sav"; }

# B passes until the game ends on both machines (the other side's passes
# come before), and neither keeps it.
end_by_passes() {
  for _ in 1 2 3; do
    pass B
    for _ in $(seq 12); do
      [ ! -e "$(kept A)" ] && [ ! -e "$(kept B)" ] && break 2
      sleep 0.25
    done
  done
  sleep 2
  e2e_shot ended
  for who in A B; do
    [ ! -e "$(kept "$who")" ] || fail "copy $who still keeps a game that ended"
  done
}

# B's program is killed (kill -9) and started again in its folder: it is
# offered the game it kept, continues it, and both go on. WHAT names the
# kept game in the failures.
kill_and_restart_b() {
  kill -9 "${PID[B]}"
  wait "${PID[B]}" 2>/dev/null
  sleep 1.5
  e2e_shot waiting
  [ -s "$(kept B)" ] || fail "the killed copy kept nothing"
  touch "$E2E_SHOTS/restart.mark"
  sleep 1
  launch_copy B
  xdotool windowmove "${WIN[B]}" 520 0
  on B
  e2e_answer "Zarvek" Return 5 || fail "the kept $1 game was not offered"
  wait_went_on "$E2E_SHOTS/restart.mark" || fail "the two did not go on after the restart"
}
# Both copies have written their kept game since the marker file: the game
# went on again on both (the return rewrites it).
wait_went_on() {
  local ok who
  for _ in $(seq "${2:-60}"); do
    ok=1
    for who in A B; do [ "$(kept "$who")" -nt "$1" ] || ok=0; done
    [ "$ok" = 1 ] && return 0
    sleep 0.25
  done
  return 1
}
# The player to move in WHO's kept game.
kept_player() {
  python3 -c 'import sys
d = open(sys.argv[1], "rb").read()
print(d[d.rfind(b"Don'"'"'t modify this file !"):].split(b"\r\n")[24].decode())' "$(kept "$1")" 2>/dev/null
}
# WHO (player P) passes and the move reaches the other machine; a click
# during the message line's animation is dropped, so it tries again.
hand_over() {
  local who=$1 other=$2 next=$3
  for _ in 1 2 3; do
    pass "$who"
    for _ in $(seq 12); do
      [ "$(kept_player "$other")" = "$next" ] && [ "$(kept_player "$who")" = "$next" ] && return 0
      sleep 0.25
    done
  done
  fail "copy $who did not hand the move over"
}
