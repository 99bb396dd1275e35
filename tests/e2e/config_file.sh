#!/usr/bin/env bash
# The settings file through one run of the real program: a hand-written file
# is read at start-up and, since nothing changes during the run, written back
# at exit byte for byte. On the way the About box opens and closes on Escape
# from the keyboard alone, so it must have taken the keyboard when it opened.
# Usage: config_file.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "$@" cmp
e2e_start_x
e2e_workdir

# Russian, every switch away from its default, names with Cyrillic letters
# in code page 1251 and an empty one, then the later lines: the bonus marks
# and the broker's address, port, TLS, user and password.
{
  printf '%s\r\n' "Don't modify this file !" 1 '#FALSE#' '#TRUE#' '#TRUE#' '#TRUE#' '#FALSE#'
  printf '%s\r\n' '#TRUE#' 1 37 250 4 22
  printf '\xc0\xed\xff-1\r\n\r\n'
  printf '%s\r\n' '#TRUE#' 127.0.0.1 8883 '#TRUE#' anna 's3cret pass'
} >saves/zarvek.cfg
cp saves/zarvek.cfg "$E2E_SHOTS/hand-written.cfg"

e2e_start_app
e2e_shot 01-started
e2e_click "$E2E_MENU_X" "$(e2e_item_y 7)" 1 1.2
e2e_wait_window About 3 >/dev/null || e2e_fail "the about box did not open"
e2e_shot 02-about
xdotool key Escape
e2e_wait_gone About 3 || e2e_fail "Escape did not close the about box"

e2e_click "$E2E_MENU_X" "$(e2e_item_y 8)" 1 1
e2e_wait_exit 15 || e2e_fail "the program did not exit"
cp saves/zarvek.cfg "$E2E_SHOTS/written-back.cfg" 2>/dev/null || true
cmp saves/zarvek.cfg "$E2E_SHOTS/hand-written.cfg" ||
  e2e_fail "the settings file came back changed: $(od -c saves/zarvek.cfg | head -20)"
[[ $(stat -c %a saves/zarvek.cfg) == 600 ]] ||
  e2e_fail "the settings file, which holds the broker's password, is readable by others"
echo "1 passed, 0 failed"
