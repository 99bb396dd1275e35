#!/usr/bin/env bash
# Times the computer's search inside the game's window (the real Qt port and
# event loop, offscreen) and through the tools' quiet port, on positions of
# both languages in the middle and at the end of games with up to three stars
# in the hand, and checks every result against the straightforward scan.
#
#   tools/bench_window_search.sh BUILD_DIR [COUNT] [SEED] [TACTIC] [REPEAT] [FLAGS...]
#
# COUNT positions of each language and stage (default 20), TACTIC 0..3 or
# all (default 3); FLAGS go to bench-window-search (--no-window). BUILD_DIR holds bench-window-search and make-positions (a
# Release build).
set -euo pipefail
build=${1:?usage: tools/bench_window_search.sh BUILD_DIR [COUNT] [SEED] [TACTIC] [REPEAT]}
count=${2:-20}
seed=${3:-1}
tactic=${4:-3}
repeat=${5:-9}
shift $(($# < 5 ? $# : 5))
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for lang in eng rus; do
  for stage in mid end; do
    "$build/make-positions" --lang "$lang" --stage "$stage" --stars 3 \
      "$root/data/dicts/dict_$lang.txt" "$work/$lang-$stage" "$count" "$seed" >/dev/null
  done
done
QT_QPA_PLATFORM=offscreen "$build/bench-window-search" --tactic "$tactic" --repeat "$repeat" "$@" \
  "$root/data/dicts" "$work"/*/position_*.sav 2> >(grep -v -e XDG_RUNTIME_DIR -e 'window masks' >&2)
