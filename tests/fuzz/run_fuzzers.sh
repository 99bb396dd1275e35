#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR side by side for SECONDS each (30 by
# default), each on a scratch copy of its committed seed corpus so the
# corpus in the tree stays as committed. Fails when any target reports a
# crash, leak, sanitizer finding, hang or runs out of memory; the finding
# and the input that caused it stay in BUILD_DIR/fuzz/.
#   tests/fuzz/run_fuzzers.sh BUILD_DIR [SECONDS]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-30}
work=$build/fuzz
rm -rf "$work"
mkdir -p "$work"

# The targets write a file per input; memory is many times faster than disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

names=()
for corpus in "$here"/corpus/*/; do
  name=$(basename "$corpus")
  binary=$build/${name//_/-}-fuzz
  if [ ! -x "$binary" ]; then
    echo "fuzz: no target $binary for corpus $name" >&2
    exit 1
  fi
  mkdir -p "$work/$name/artifacts"
  cp -r "$corpus" "$work/$name/corpus"
  names+=("$name")
  # Paths are absolute: the targets change their current folder. The outer
  # limit catches a target that stops answering altogether.
  (timeout --kill-after=10 $((seconds + 60)) "$binary" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$name/artifacts/" \
    "$work/$name/corpus" >"$work/$name/log.txt" 2>&1
  echo $? >"$work/$name/status") &
done
wait

failed=0
for name in "${names[@]}"; do
  dir=$work/$name
  status=$(cat "$dir/status")
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log.txt" | grep -o '[0-9]*$')
  rate=$(grep -o 'exec/s: [0-9]*' "$dir/log.txt" | tail -1 | grep -o '[0-9]*$')
  printf 'fuzz %-12s status %s, %s runs, %s exec/s\n' "$name" "$status" "${runs:-?}" "${rate:-?}"
  if [ "$status" != 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$dir/log.txt"; then
    failed=1
    echo "---- $name: $dir/log.txt" >&2
    tail -n 40 "$dir/log.txt" >&2
  fi
done
exit $failed
