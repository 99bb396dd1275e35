#!/usr/bin/env bash
# One copy per game folder, on Xvfb: a second start on a folder
# brings the running window back and ends; another folder runs its own copy;
# a crashed copy's lock, and an empty one, are taken over. Then the program
# laid out as installed (games/ and share/games/zarvek/) on a fresh account:
# two copies started at once
# leave one game whose files are all in the player's folder, never in the
# working folder it was started from.
# Usage: single_copy.sh ZARVEK_BINARY DATA_DIR BUILD_DIR (ZARVEK_E2E_WM picks
# the window manager; without one, minimising and activation are not checked)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_x
bin=$E2E_BIN data=$E2E_DATA

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
  e2e_cleanup
}
trap cleanup EXIT

fail() {
  for log in "$tmp"/*.log; do echo "--- $log"; tail -n 20 "$log"; done
  e2e_fail "$@"
}
# The visible windows of a process, or nothing.
visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
wait_visible() {
  for _ in $(seq 100); do [ -n "$(visible "$1")" ] && return 0; sleep 0.1; done
  return 1
}
wait_hidden() {
  for _ in $(seq 50); do [ -z "$(visible "$1")" ] && return 0; sleep 0.1; done
  return 1
}
# Waits up to $2 seconds for process $1 to end; its exit status in $rc.
wait_exit() {
  for _ in $(seq $(( $2 * 10 ))); do
    if ! kill -0 "$1" 2>/dev/null; then
      rc=0; wait "$1" || rc=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}
start() {  # start FOLDER LOG: starts the game in FOLDER; its pid in $app
  (cd "$1" && exec "$bin" >"$tmp/$2.log" 2>&1) &
  app=$!
  pids+=("$app")
}
game_folder() {
  mkdir -p "$1"
  cp -r "$data"/. "$1"/
  rm -f "$1"/saves/*.sav "$1"/saves/*.cfg "$1"/saves/*.lock
}

# --- one copy per folder (the program run from a data folder) -------------
game_folder "$tmp/one"
game_folder "$tmp/two"
start "$tmp/one" first
first=$app
wait_visible "$first" || fail "the first copy shows no window"
window=$(visible "$first" | head -n 1)
# A window manager can minimise the window; the second start must bring it
# back and make it the active one.
if [ "$E2E_WM" != none ]; then
  # A minimise sent in the first moments after the map can be lost while the
  # window manager takes the window over (seen with the checked build): let
  # the start settle first, as a player's click would.
  sleep 1.5
  xdotool windowminimize "$window"
  wait_hidden "$first" || fail "the first window did not minimise"
fi

start "$tmp/one" second
wait_exit "$app" 20 || fail "a second copy on the same folder keeps running"
[ "$rc" = 0 ] || fail "the second copy ended with status $rc"
wait_visible "$first" || fail "the second start did not bring the first window back"
if [ "$E2E_WM" != none ]; then
  for _ in $(seq 20); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
    sleep 0.1
  done
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || fail "the first window is not active"
fi
e2e_shot 01-raised

start "$tmp/two" other
other=$app
wait_visible "$other" || fail "a copy on another folder did not start"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
kill "$other"
wait_exit "$other" 20 || fail "the other copy did not end"

# A crash leaves the lock and the socket; the next start takes them over.
kill -9 "$first"
wait_exit "$first" 10 || fail "the first copy did not die"
[ -e "$tmp/one/saves/zarvek.lock" ] || fail "the crashed copy left no lock to take over"
start "$tmp/one" after_crash
wait_visible "$app" || fail "no start after a crash"
kill "$app"
wait_exit "$app" 20 || fail "the copy after the crash did not end"

# A lock that names nobody (here empty, as a kill while it was written
# leaves it) is taken over too.
: >"$tmp/one/saves/zarvek.lock"
start "$tmp/one" empty_lock
wait_visible "$app" || fail "no start over an empty lock"
sleep 1
e2e_shot 02-empty-lock
kill "$app"
wait_exit "$app" 20 || fail "the copy over the empty lock did not end"

# --- installed layout, fresh account ----------------------------------------
prefix=$tmp/prefix
mkdir -p "$prefix/games" "$prefix/share/games/zarvek"
cp "$bin" "$prefix/games/zarvek"
cp -r "$data"/dicts "$data"/help "$data"/sounds "$prefix/share/games/zarvek"/
bin=$prefix/games/zarvek
# An unrelated folder that looks like a game folder: it must stay untouched.
game_folder "$tmp/unrelated"
find "$tmp/unrelated" -printf '%P %s %T@\n' | sort >"$tmp/unrelated.before"

export XDG_DATA_HOME= XDG_CONFIG_HOME= XDG_CACHE_HOME=
for round in 1 2 3; do
  export HOME=$tmp/home$round
  mkdir -p "$HOME"
  start "$tmp/unrelated" "race${round}a"
  a=$app
  start "$tmp/unrelated" "race${round}b"
  b=$app
  # One of the two ends at once; the other shows the game.
  survivor=
  for _ in $(seq 200); do
    if ! kill -0 "$a" 2>/dev/null; then survivor=$b ended=$a; break; fi
    if ! kill -0 "$b" 2>/dev/null; then survivor=$a ended=$b; break; fi
    sleep 0.1
  done
  [ -n "$survivor" ] || fail "round $round: two copies run on one folder"
  rc=0; wait "$ended" || rc=$?
  [ "$rc" = 0 ] || fail "round $round: the second copy ended with status $rc"
  wait_visible "$survivor" || fail "round $round: no game window"
  user=$HOME/.local/share/zarvek
  for list in dict_eng.txt dict_rus.txt; do
    cmp -s "$data/dicts/$list" "$user/dicts/$list" || fail "round $round: $list not copied whole"
  done
  [ ! -e "$user/help" ] && [ ! -e "$user/sounds" ] || fail "round $round: shipped files copied"
  # "Exit" in the main menu, which writes the settings.
  sleep 2
  E2E_WIN=$(visible "$survivor" | head -n 1)
  e2e_click "$E2E_MENU_X" "$(e2e_item_y 8)"
  wait_exit "$survivor" 20 || fail "round $round: the game did not end"
  [ -s "$user/saves/zarvek.cfg" ] || fail "round $round: no settings in the player's folder"
done
find "$tmp/unrelated" -printf '%P %s %T@\n' | sort >"$tmp/unrelated.after"
cmp -s "$tmp/unrelated.before" "$tmp/unrelated.after" ||
  fail "the installed game wrote into the working folder: $(diff "$tmp/unrelated.before" "$tmp/unrelated.after")"
echo "PASS"
