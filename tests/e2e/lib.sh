# Helpers for the end-to-end scripts: an X server of its own, optionally a
# window manager, the program in a scratch data folder, and xdotool input at
# the positions of the layout, relative to the program's window.
#
# Source it from a script in this folder:
#   . "$(dirname "$0")/lib.sh"
#   e2e_init "$@"            # ZARVEK_BINARY DATA_DIR BUILD_DIR; checks the tools
#   e2e_start_x              # Xvfb on a display it picks, openbox if asked
#   e2e_start_app            # the program; waits for its window
#   e2e_click_cell 8 8 1     # clicks at desk cell (8, 8)
# Everything started here is stopped when the script exits.
#
# The window manager comes from ZARVEK_E2E_WM ("openbox" or "none", the
# default); CTest runs every script once with each.

E2E_WM=${ZARVEK_E2E_WM:-none}
E2E_BIN= E2E_DATA= E2E_BUILD= E2E_SHOTS= E2E_WORK=
E2E_XVFB= E2E_WMPID= E2E_APP= E2E_WIN=
E2E_TITLE="Zarvek/Tesselka"

e2e_log() { echo "[e2e $E2E_WM] $*"; }

e2e_cleanup() {
  [ -n "$E2E_APP" ] && kill "$E2E_APP" 2>/dev/null
  [ -n "$E2E_WMPID" ] && kill "$E2E_WMPID" 2>/dev/null
  [ -n "$E2E_XVFB" ] && kill "$E2E_XVFB" 2>/dev/null
  [ -n "$E2E_WORK" ] && rm -rf "$E2E_WORK"
  return 0
}

# e2e_init ZARVEK_BINARY DATA_DIR BUILD_DIR [EXTRA_TOOLS...]
# Screenshots go to BUILD_DIR/e2e-screenshots/<script>[-openbox].
e2e_init() {
  E2E_BIN=$(realpath "$1") E2E_DATA=$(realpath "$2") E2E_BUILD=$(realpath "$3")
  shift 3
  local tool
  for tool in Xvfb xdotool import xprop "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
  done
  [ "$E2E_WM" = none ] || command -v "$E2E_WM" >/dev/null || { echo "missing $E2E_WM"; exit 1; }
  local name
  name=$(basename "$0" .sh)
  [ "$E2E_WM" = none ] || name="$name-$E2E_WM"
  E2E_SHOTS=$E2E_BUILD/e2e-screenshots/$name
  rm -rf "$E2E_SHOTS" && mkdir -p "$E2E_SHOTS"
  # The real window on the X server, whatever the caller's environment says.
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  trap e2e_cleanup EXIT
}

e2e_fail() {
  echo "FAIL: $*"
  e2e_shot failure
  exit 1
}

e2e_shot() { import -window root "$E2E_SHOTS/$1.png" 2>/dev/null || true; }

# Starts Xvfb on a display number it chooses itself (a screen of E2E_SCREEN,
# 1024x768x24 unless set), then the window manager.
e2e_start_x() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  E2E_XVFB=$!
  local n=
  for _ in $(seq 100); do
    n=$(tr -dc 0-9 <"$fdfile")
    [ -n "$n" ] && break
    kill -0 "$E2E_XVFB" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$fdfile"
  [ -n "$n" ] || e2e_fail "Xvfb did not start"
  export DISPLAY=:$n
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  e2e_log "display $DISPLAY"
  [ "$E2E_WM" = none ] || e2e_start_wm
}

e2e_start_wm() {
  case "$E2E_WM" in
    openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
    *) e2e_fail "unknown window manager $E2E_WM" ;;
  esac
  E2E_WMPID=$!
  # A window manager that runs names itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  e2e_fail "$E2E_WM did not start"
}

# A copy of DATA_DIR without saved games or settings becomes the working
# folder; the program reads and writes only there.
e2e_workdir() {
  E2E_WORK=$(mktemp -d)
  cp -r "$E2E_DATA"/. "$E2E_WORK"/
  rm -f "$E2E_WORK"/saves/*.sav "$E2E_WORK"/saves/*.cfg "$E2E_WORK"/saves/*.lock
  cd "$E2E_WORK" || e2e_fail "no working folder"
}

# Starts the program in the working folder (made on first use) and waits for
# its window; E2E_APP is its process, E2E_WIN its window.
e2e_start_app() {
  [ -n "$E2E_WORK" ] || e2e_workdir
  "$E2E_BIN" >>"$E2E_SHOTS/program.log" 2>&1 &
  E2E_APP=$!
  E2E_WIN=$(e2e_wait_window "$E2E_TITLE" 20) || e2e_fail "the main window did not appear"
  sleep 1.5
}

# e2e_wait_window NAME [SECONDS]: prints the id of the last visible window
# whose name contains NAME.
e2e_wait_window() {
  local id
  for _ in $(seq $(( ${2:-10} * 4 ))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  return 1
}

# e2e_wait_gone NAME [SECONDS]: until no visible window's name contains NAME.
e2e_wait_gone() {
  for _ in $(seq $(( ${2:-10} * 4 ))); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.25
  done
  return 1
}

# e2e_wait_exit [SECONDS]: until the program has ended.
e2e_wait_exit() {
  for _ in $(seq $(( ${1:-10} * 4 ))); do
    kill -0 "$E2E_APP" 2>/dev/null || { wait "$E2E_APP" 2>/dev/null; E2E_APP=; return 0; }
    sleep 0.25
  done
  return 1
}

e2e_wait_for_file() {
  for _ in $(seq "${2:-20}"); do [ -s "$1" ] && return 0; sleep 0.25; done
  return 1
}

# Positions inside the main window, in pixels (15 twips make a pixel): desk
# cells from (20, 20) at a pitch of 326 twips, player p's hand slots at
# 450 * i + 740 twips in the strip, the side panel's items.
e2e_cell_x() { echo $(( 20 + (100 + 326 * ($1 - 1)) / 15 + 9 )); }
e2e_cell_y() { e2e_cell_x "$1"; }
e2e_slot_x() { echo $(( 20 + (450 * $1 + 740) / 15 + 10 )); }
e2e_hand_y() { if [ "${1:-1}" = 2 ]; then echo 409; else echo 380; fi; }
E2E_MENU_X=405
e2e_item_y() { echo $(( 83 + 18 * $1 )); }   # main menu items 0..8
e2e_moves_y() { echo $(( 257 + 18 * $1 )); } # in-game items 0..3
e2e_back_x() { echo 395; }                   # the help panel's Back
e2e_back_y() { echo 316; }

# e2e_move X Y: the pointer to (X, Y) of the main window.
e2e_move() { xdotool mousemove --window "$E2E_WIN" "$1" "$2"; }

# e2e_click X Y [BUTTON] [PAUSE]: one click at (X, Y) of the main window.
e2e_click() {
  xdotool mousemove --window "$E2E_WIN" "$1" "$2" click "${3:-1}"
  sleep "${4:-0.6}"
}

# e2e_dblclick X Y [PAUSE]: a double-click of the left button.
e2e_dblclick() {
  xdotool mousemove --window "$E2E_WIN" "$1" "$2" click --repeat 2 --delay 80 1
  sleep "${3:-0.8}"
}

# e2e_click_cell COLUMN ROW [BUTTON] [PAUSE]
e2e_click_cell() { e2e_click "$(e2e_cell_x "$1")" "$(e2e_cell_y "$2")" "${3:-1}" "${4:-0.6}"; }

# e2e_drag X1 Y1 X2 Y2: a drag with the left button in small steps, so the
# drag starts and drops.
e2e_drag() {
  e2e_move "$1" "$2"
  xdotool mousedown 1; sleep 0.2
  e2e_move $(( $1 + 6 )) $(( $2 - 6 )); sleep 0.2
  e2e_move $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )); sleep 0.2
  e2e_move "$3" "$4"; sleep 0.3
  xdotool mouseup 1; sleep 0.8
}

# e2e_lay SLOT COLUMN ROW: drags player 1's slot onto a desk cell.
e2e_lay() {
  e2e_drag "$(e2e_slot_x "$1")" "$(e2e_hand_y 1)" "$(e2e_cell_x "$2")" "$(e2e_cell_y "$3")"
}

# e2e_wait_dialog NAME [SECONDS]: prints the id of a visible window other
# than the main window whose name matches NAME (a regular expression).
e2e_wait_dialog() {
  local id
  for _ in $(seq $(( ${2:-3} * 4 ))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$E2E_WIN" | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  return 1
}

# e2e_answer TITLE [KEY] [SECONDS]: answers the modal box named TITLE with a
# key (Return: its default, OK); false when no box came.
e2e_answer() {
  local dialog
  dialog=$(e2e_wait_dialog "$1" "${3:-3}") || return 1
  if [ "$E2E_WM" = none ]; then
    xdotool windowfocus "$dialog" 2>/dev/null || true
  else
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  fi
  xdotool key "${2:-Return}"
  sleep 0.8
}

# "Save this game" and its question; true once saves/save.sav is written.
# Clicks made during an animation are dropped by the game, so it tries a few
# times.
e2e_save_game() {
  rm -f saves/save.sav
  for _ in 1 2 3 4; do
    e2e_click "$E2E_MENU_X" "$(e2e_moves_y 2)"
    e2e_answer "^Zarvek" Return 2 || continue
    e2e_wait_for_file saves/save.sav && return 0
  done
  return 1
}

# e2e_mean X Y W H: the mean colour of a rectangle of the main window, as
# "R G B".
e2e_mean() {
  import -window "$E2E_WIN" -crop "$3x$4+$1+$2" -resize '1x1!' -depth 8 txt:- 2>/dev/null |
    sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -n 1
}

# e2e_side_panel: which panel the side panel shows, from the colour of the
# word list's place: "moves" (the dark word list), "help" (the grey text) or
# "menu" (the leather behind the main menu's items).
e2e_side_panel() {
  local r g b
  read -r r g b <<<"$(e2e_mean 369 63 80 110)"
  if [ "${r:-0}" -lt 45 ]; then
    echo moves
  elif [ $(( r - b )) -lt 20 ] && [ "$r" -gt 90 ]; then
    echo help
  else
    echo menu
  fi
}

# e2e_key KEY...: keys to the main window.
e2e_key() {
  xdotool windowfocus "$E2E_WIN" 2>/dev/null || true
  xdotool key "$@"
}

# e2e_window_state: "mapped", "iconic" or "unmapped" for the main window.
e2e_window_state() {
  if xwininfo -id "$E2E_WIN" 2>/dev/null | grep -q "IsViewable"; then
    echo mapped
  elif xprop -id "$E2E_WIN" WM_STATE 2>/dev/null | grep -qi "Iconic"; then
    echo iconic
  else
    echo unmapped
  fi
}

# Hand of player 1 from a saved game (line 21 of saves/save.sav).
e2e_saved_hand() { sed -n 21p saves/save.sav | tr -d '\r'; }
