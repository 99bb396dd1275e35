#!/usr/bin/env bash
# Closing the window through the window manager (WM_DELETE_WINDOW) while the
# computer searches, painting every candidate, for a hand of seven stars: the
# program ends and writes its settings. The close request comes from a
# window manager, so on the bare server this script starts openbox itself.
#   close_during_turn.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
. "$(dirname "$0")/lib.sh"
[ "$E2E_WM" = none ] && E2E_WM=openbox
e2e_init "$@" wmctrl
e2e_start_x
e2e_workdir

# Painted search, no sound; a saved game in which the computer holds seven
# stars and the player is to move.
printf '%s\r\n' "Don't modify this file !" 0 '#FALSE#' '#FALSE#' '#TRUE#' '#TRUE#' '#TRUE#' \
  '#TRUE#' 3 100 0 2 15 Ann Bob >saves/zarvek.cfg
{
  printf '%s\r\n' "Don't modify this file !" - - -
  for y in $(seq 15); do
    if [ "$y" = 8 ]; then printf '%s\r\n' ------BED------; else printf '%s\r\n' ---------------; fi
  done
  printf '%s\r\n' 0 ABCDE '*******' Ann Bob 1 1 '#FALSE#' 6 0 '*-0'
  for c in A B C D E F G H I J K L M N O P Q R S T U V W X Y Z; do printf '%s\r\n' "$c-1"; done
  printf '%s\r\n' 2 '"1) bed 6"'
} >saves/save.sav
touch -d '2000-01-01' saves/zarvek.cfg

e2e_start_app
e2e_click $E2E_MENU_X "$(e2e_item_y 2)" 1 2.5 # Load game
e2e_shot 01-loaded
e2e_click $E2E_MENU_X "$(e2e_moves_y 0)" 1 1.5 # Next player move: the computer searches
e2e_shot 02-computer-searches
wmctrl -i -c "$E2E_WIN"
start=$(date +%s%N)
e2e_wait_exit 30 || e2e_fail "the program did not end when closed during the computer's turn"
e2e_log "the program ended $(( ($(date +%s%N) - start) / 1000000 )) ms after the close"
[ saves/zarvek.cfg -nt saves/save.sav ] || e2e_fail "the settings were not written at the close"
head -n 1 saves/zarvek.cfg | grep -q "Don't modify this file !" || e2e_fail "settings header"
sed -n 5p saves/zarvek.cfg | grep -q '#TRUE#' || e2e_fail "the painted search setting was not kept"
echo "1 passed, 0 failed"
