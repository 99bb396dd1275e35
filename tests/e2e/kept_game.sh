#!/usr/bin/env bash
# A game of two players that survives closing the window: the first start
# lays a word and passes a turn, the window is closed through the window
# manager, the next start offers the kept game and continues it, Ctrl+Z
# takes the two turns back to the deal and Ctrl+Shift+Z plays them again;
# the game's record is saved, opened and stepped from its first turn to its
# last. The close request comes from a
# window manager, so on the bare server this script starts openbox itself.
#   kept_game.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
[ "$E2E_WM" = none ] && E2E_WM=openbox
e2e_init "$@" wmctrl

keys() {
  local k
  for k in "$@"; do
    e2e_key "$k"
    sleep 0.25
  done
}
# The game as the save slot holds it, into the file named.
save_as() {
  e2e_save_game || e2e_fail "no saved game ($1)"
  cp saves/save.sav "$1"
}
# The kept game's last turn, as the save slot would hold it.
kept_last() {
  python3 -c 'import sys; d = open(sys.argv[1], "rb").read()
d = d[d.rfind(b"Don'"'"'t modify this file !"):]
sys.stdout.buffer.write(d[:d.rfind(b"\"\r\n") + 3])' saves/kept.sav
}

e2e_start_x
e2e_start_app
[ ! -e saves/kept.sav ] || e2e_fail "a kept game before any game"

keys Down Down Return # Two players
sleep 2
save_as deal.sav
hand=$(e2e_saved_hand)
a="" b=""
for i in 0 1 2 3 4 5 6; do
  letter=${hand:i:1}
  [ "$letter" = "*" ] && continue
  if [ -z "$a" ]; then a=$letter; elif [ -z "$b" ]; then b=$letter; fi
done
word=$(echo "$a$b" | tr 'A-Z' 'a-z')
printf '"%s"\r\n' "$word" >>dicts/dict_eng.txt
keys "${word:0:1}" "${word:1:1}" Return Return
sleep 3
e2e_click $E2E_MENU_X "$(e2e_moves_y 0)" 1 2.5 # Next player move
e2e_click $E2E_MENU_X "$(e2e_moves_y 0)" 1 2.5 # player 2 passes
save_as two-turns.sav
cmp -s <(kept_last) two-turns.sav || e2e_fail "the kept game is not the game after two turns"
e2e_shot 01-two-turns

wmctrl -i -c "$E2E_WIN"
e2e_wait_exit 20 || e2e_fail "the program did not end when closed"
[ -s saves/kept.sav ] || e2e_fail "no kept game after closing"

e2e_start_app
# The question shares the window's title: the main window is the larger one.
E2E_WIN=$(for w in $(xdotool search --onlyvisible --name "$E2E_TITLE"); do
  if xdotool getwindowgeometry "$w" | grep -q 'Geometry: 500x500'; then echo "$w"; fi
done | tail -n 1)
[ -n "$E2E_WIN" ] || e2e_fail "no main window after the start"
e2e_shot 02-offered
e2e_answer "Zarvek" Return 5 || e2e_fail "the kept game was not offered"
sleep 1.5
e2e_shot 03-continued
save_as continued.sav
cmp -s continued.sav two-turns.sav || e2e_fail "the continued game is not the kept one"

keys ctrl+z
sleep 1
keys ctrl+z
sleep 1
e2e_shot 04-taken-back
save_as taken-back.sav
cmp -s taken-back.sav deal.sav || e2e_fail "two turns taken back are not the deal"
keys ctrl+shift+z
sleep 1
keys ctrl+shift+z
sleep 1
save_as played-again.sav
cmp -s played-again.sav two-turns.sav || e2e_fail "the turns played again differ"

# The game's record through the file dialog, then read back and stepped through.
keys ctrl+e
dialog=$(e2e_wait_dialog "Save game record" 5) || e2e_fail "no dialog to save the record"
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
sleep 0.5
xdotool type --delay 20 "$PWD/game.gcg"
xdotool key Return
e2e_wait_for_file game.gcg || e2e_fail "no game record written"
e2e_log "record: $(grep -c '^>' game.gcg) moves"
grep -q '^#character-encoding UTF-8' game.gcg || e2e_fail "the record does not name its encoding"
grep -q "^>Player-1: .* 8H ${word^^} +" game.gcg || e2e_fail "the record lacks the first word"
keys ctrl+o
dialog=$(e2e_wait_dialog "Open game record" 5) || e2e_fail "no dialog to open a record"
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
sleep 0.5
xdotool type --delay 20 "$PWD/game.gcg"
xdotool key Return
e2e_answer "Zarvek" Return 3 || e2e_fail "no question before the record replaces the game"
sleep 1
e2e_shot 05-record-first
save_as record-first.sav
cmp -s record-first.sav deal.sav || e2e_fail "the record's first turn is not the deal"
keys ctrl+End
sleep 1
e2e_shot 06-record-last
save_as record-last.sav
cmp -s record-last.sav two-turns.sav || e2e_fail "the record's last turn is not the game"

keys Escape
e2e_answer "Zarvek" Return 3 || e2e_fail "no question on leaving"
[ ! -e saves/kept.sav ] || e2e_fail "a left game is still kept"
echo "1 passed, 0 failed"
