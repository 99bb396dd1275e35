#!/usr/bin/env bash
# The meaning of the strength slider: each level at each strength against
# the most-points tactic at 100 %, in both languages, by zarvek-match.
#
#   tools/calibrate_strength.sh BUILD_DIR OUT.csv [GAMES] [BUDGET_MS] [LEVEL...]
#
# A tactic reads every (100 \ strength)-th word of the dictionary, so the
# slider's hundred values make 19 distinct players (51..100 all read every
# word, 34..50 every second, ...); each is played once, at the top of its
# range, and its line covers the range. Writes CSV lines
#   lang,level,low,high,games,win,interval,spread
# (win and interval in per cent), appending to OUT.csv.
set -euo pipefail
build=$1
out=$2
games=${3:-2000}
budget=${4:-20}
shift $(( $# < 4 ? $# : 4 ))
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(ratio points spend longest)
threads=${MATCH_THREADS:-8}

# The ranges of strength that read the same words: low..high.
ranges() {
  local high=100
  while [ "$high" -ge 1 ]; do
    local step=$(( 100 / high ))
    local low=$(( 100 / (step + 1) + 1 ))
    echo "$low $high"
    high=$(( low - 1 ))
  done
}

[ -s "$out" ] || echo "lang,level,low,high,games,win,interval,spread" > "$out"
for lang in eng rus; do
  for level in "${levels[@]}"; do
    while read -r low high; do
      line=$(nice "$build/zarvek-match" --a "$level@$high" --b points --games "$games" \
        --lang "$lang" --seed 29 --budget-ms "$budget" --threads "$threads" --quiet)
      echo "$line" >&2
      [[ $line =~ win\ ([0-9.]+)%\ ±([0-9.]+),\ spread\ ([-+0-9.]+) ]] || { echo "no summary: $line" >&2; exit 1; }
      echo "$lang,$level,$low,$high,$games,${BASH_REMATCH[1]},${BASH_REMATCH[2]},${BASH_REMATCH[3]}" >> "$out"
    done < <(ranges)
  done
done
