#!/usr/bin/env bash
# Times the start of the game against a bare Qt window: from the start of the
# process to its window being mapped, both programs alternately, RUNS times
# each under one Xvfb, and prints the medians and their ratio on one line.
#
#   tools/bench_startup.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is a Release build with the benchmarks (zarvek, bare-window,
# map-wait). The game runs in a fresh copy of data/, as on a first start.
set -euo pipefail
build=$(cd "${1:?usage: tools/bench_startup.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-21}
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in zarvek bare-window map-wait; do
  [ -x "$build/$tool" ] || { echo "missing $build/$tool" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# With their times kept: the game trusts its dictionary cache only for files
# not written in the last moments, and a real game's files are old.
cp -a "$root/data" "$work/data"
rm -f "$work"/data/saves/*.sav "$work"/data/saves/*.cfg

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb

# Prints the milliseconds from fork to map of one run.
run() {
  local us
  if ! us=$(cd "$work/data" && "$build/map-wait" 20000 "$@" 2>>"$work/log"); then
    tail -n 20 "$work/log" >&2
    exit 1
  fi
  awk -v us="$us" 'BEGIN { printf "%.1f\n", us / 1000 }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One unmeasured start of each fills the file caches.
run "$build/zarvek" >/dev/null
run "$build/bare-window" >/dev/null
: >"$work/zarvek.ms" >"$work/bare.ms"
for _ in $(seq "$runs"); do
  # map-wait kills each copy; a player's game closes and takes its lock
  # along, so no start here pays for clearing a dead copy's lock.
  rm -f "$work"/data/saves/zarvek.lock
  run "$build/zarvek" >>"$work/zarvek.ms"
  run "$build/bare-window" >>"$work/bare.ms"
done
game=$(median <"$work/zarvek.ms")
bare=$(median <"$work/bare.ms")
awk -v g="$game" -v b="$bare" -v n="$runs" 'BEGIN {
  printf "start to mapped, median of %d: zarvek %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", n, g, b, g / b }'
