#!/usr/bin/env bash
# Times the computer's search on seeded mid-game positions of the English
# word list: the fast search and the straightforward scan in the same run,
# their ratio and the tool's peak memory, per position and as medians.
#
#   tools/bench_search.sh BUILD_DIR [COUNT] [SEED] [FAST_REPEAT]
#
# BUILD_DIR holds zarvek-search and make-positions (a Release build).
set -euo pipefail
build=${1:?usage: tools/bench_search.sh BUILD_DIR [COUNT] [SEED] [FAST_REPEAT]}
count=${2:-20}
seed=${3:-1}
repeat=${4:-9}
root=$(cd "$(dirname "$0")/.." && pwd)
dict=$root/data/dicts/dict_eng.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/make-positions" "$dict" "$work" "$count" "$seed" >/dev/null

# Prints "search_ms peak_kb result" of one run of the tool.
run() {
  local out
  out=$(/usr/bin/time -f 'peak_kb: %M' "$build/zarvek-search" "$@" 2>&1)
  local ms kb word
  ms=$(sed -n 's/^search_ms: //p' <<<"$out")
  kb=$(sed -n 's/^peak_kb: //p' <<<"$out")
  word=$(head -n 1 <<<"$out")
  echo "$ms $kb $word"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-16s %10s %12s %9s %9s  %s\n' position fast_ms literal_ms ratio peak_mb word
: >"$work/fast" >"$work/literal" >"$work/ratio" >"$work/peak"
for save in "$work"/position_*.sav; do
  read -r fast kbf wordf < <(run --repeat "$repeat" "$save" "$dict")
  read -r literal kbl wordl < <(run --literal "$save" "$dict")
  if [ "$wordf" != "$wordl" ]; then
    echo "the searches disagree on $(basename "$save"): $wordf / $wordl" >&2
    exit 1
  fi
  ratio=$(awk -v a="$literal" -v b="$fast" 'BEGIN { printf "%.0f", a / b }')
  peak=$(awk -v a="$kbf" -v b="$kbl" 'BEGIN { printf "%.1f", (a > b ? a : b) / 1024 }')
  printf '%-16s %10.3f %12.1f %9s %9s  %s\n' "$(basename "$save" .sav)" "$fast" "$literal" \
    "$ratio" "$peak" "${wordf%% *}"
  echo "$fast" >>"$work/fast"
  echo "$literal" >>"$work/literal"
  echo "$ratio" >>"$work/ratio"
  echo "$peak" >>"$work/peak"
done
printf '%-16s %10.3f %12.1f %9s %9s\n' median "$(median <"$work/fast")" \
  "$(median <"$work/literal")" "$(median <"$work/ratio")" "$(median <"$work/peak")"
printf 'peak memory of the tool, largest: %s MB\n' "$(sort -g "$work/peak" | tail -n 1)"
