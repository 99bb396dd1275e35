#!/usr/bin/env bash
# A tiny match of the match tool in both languages: one line with the
# counts, the same line again from the same seed, and refusals of a wrong
# command line.
set -euo pipefail
match=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

for lang in eng rus; do
  line=$("$match" --a points --b longest@50 --games 4 --lang "$lang" --seed 3 --threads 2 --quiet)
  echo "$line"
  [[ $line =~ games\ 4:\ wins\ ([0-9]+)\ draws\ ([0-9]+)\ losses\ ([0-9]+),\ win\ [0-9.]+%\ ±[0-9.]+ ]] ||
    fail "$lang: no summary in: $line"
  (( BASH_REMATCH[1] + BASH_REMATCH[2] + BASH_REMATCH[3] == 4 )) || fail "$lang: the games do not add up"
  again=$("$match" --a points --b longest@50 --games 4 --lang "$lang" --seed 3 --threads 1 --quiet)
  [ "${line%%, ms/move*}" = "${again%%, ms/move*}" ] || fail "$lang: seed 3 played differently: $again"
done

# The strongest level and its static evaluation, a move in a few milliseconds.
line=$("$match" --a strongest --b static --games 2 --budget-ms 2 --threads 2 --quiet)
[[ $line =~ games\ 2:\ wins ]] || fail "strongest: no summary in: $line"
echo "$line"

"$match" --help | grep -q "longest" || fail "--help lists no levels"
for wrong in "--a points --b longest --games 3" "--a points --b nobody" "--a points"; do
  set +e
  # shellcheck disable=SC2086
  "$match" $wrong >/dev/null 2>&1
  rc=$?
  set -e
  [ "$rc" -eq 2 ] || fail "'$wrong' gave $rc, not 2"
done
echo "tiny match: ok"
