#!/usr/bin/env bash
# Mouse and key paths that a window manager can break, driven by xdotool at
# the positions of the layout: a double-click on an empty cell takes the move
# back, the help panel's Back closes it every time, "Hide window" without a
# notification area leaves the window reachable, one Escape while the
# computer lays its word leaves the game, and closing the window through the
# window manager writes the settings.
# Usage: desktop_session.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
[ "$E2E_WM" = none ] || command -v wmctrl >/dev/null || e2e_fail "missing wmctrl"

e2e_start_x
e2e_start_app
e2e_shot 01-start

menu_shown() { [ "$(e2e_side_panel)" = menu ]; }
[ "$(e2e_side_panel)" = menu ] || e2e_fail "no main menu at the start: $(e2e_mean 369 63 80 110)"

# 1. The double-click take-back, in a two-player game.
e2e_click $E2E_MENU_X "$(e2e_item_y 1)" 1 2.5
menu_shown && e2e_fail "no game started"
e2e_save_game || e2e_fail "no saved game after the deal"
dealt=$(e2e_saved_hand)
e2e_lay 1 8 8
e2e_shot 02-laid
e2e_save_game && e2e_fail "saved with a letter on the desk: it was not laid"
e2e_dblclick "$(e2e_cell_x 3)" "$(e2e_cell_y 3)" 1.5
e2e_shot 03-taken-back
e2e_save_game || e2e_fail "the letter did not come back: the game cannot be saved"
[ "$(e2e_saved_hand)" = "$dealt" ] || e2e_fail "hand after the take-back: $(e2e_saved_hand), dealt: $dealt"
e2e_click $E2E_MENU_X "$(e2e_moves_y 3)"
e2e_answer "^Zarvek/Tesselka$" || e2e_fail "no question on leaving"
sleep 1
menu_shown || e2e_fail "the main menu did not come back"

# 2. Help and Back, ten times.
for i in $(seq 10); do
  e2e_click $E2E_MENU_X "$(e2e_item_y 6)" 1 1
  [ "$(e2e_side_panel)" = help ] || e2e_fail "the help panel did not open ($i): $(e2e_mean 369 63 80 110)"
  e2e_click "$(e2e_back_x)" "$(e2e_back_y)" 1 1
  menu_shown || { e2e_shot "04-back-$i"; e2e_fail "Back did not close the help panel ($i)"; }
done
e2e_log "Back closed the help panel 10 times out of 10"

# 3. "Hide window" from the pop-up menu of the drag handle, without a tray.
e2e_click 369 53 3 0.8
xdotool key Down Down Return
sleep 1.5
state=$(e2e_window_state)
e2e_log "after Hide window: $state"
[ "$state" != unmapped ] || e2e_fail "Hide window left the window unreachable"
if [ "$state" = iconic ]; then
  xdotool windowactivate --sync "$E2E_WIN" 2>/dev/null || xdotool windowmap "$E2E_WIN"
  sleep 1
fi
[ "$(e2e_window_state)" = mapped ] || e2e_fail "the window did not come back"
e2e_shot 05-back-from-hiding

# 4. One Escape while the computer lays its word: the question comes, and OK
# returns to the main menu.
e2e_click $E2E_MENU_X "$(e2e_item_y 0)" 1 2.5
menu_shown && e2e_fail "no game against the computer started"
e2e_click $E2E_MENU_X "$(e2e_moves_y 0)" 1 1.2 # pass: the computer moves
e2e_shot 06-computer-moves
e2e_key Escape
start=$(date +%s%N)
e2e_wait_dialog "^Zarvek/Tesselka$" 30 >/dev/null || e2e_fail "Escape during the computer's move was lost"
e2e_log "the question came $(( ($(date +%s%N) - start) / 1000000 )) ms after Escape"
e2e_shot 07-question
e2e_answer "^Zarvek/Tesselka$" || e2e_fail "the question went away"
sleep 1.5
menu_shown || e2e_fail "OK did not return to the main menu"
e2e_shot 08-left

# 5. Closing: through the window manager (WM_DELETE_WINDOW), else the menu.
if [ "$E2E_WM" = none ]; then
  e2e_click $E2E_MENU_X "$(e2e_item_y 8)" 1 0.5
else
  wmctrl -i -c "$E2E_WIN"
fi
e2e_wait_exit 15 || e2e_fail "the program did not end when closed"
[ -s saves/zarvek.cfg ] || e2e_fail "no settings file after closing"
head -n 1 saves/zarvek.cfg | grep -q "Don't modify this file !" || e2e_fail "settings header"
echo "1 passed, 0 failed"
