#!/usr/bin/env bash
# The program's command line without a display: no DISPLAY, no Wayland, no
# QT_QPA_PLATFORM. Each row: the arguments, the exit code, a fixed string
# standard output must hold and one standard error must hold ("-": must be
# empty).
# Usage: command_line_test.sh ZARVEK_BINARY
set -uo pipefail
bin=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^#define ZARVEK_VERSION_NUMBER "\([0-9.]*\)".*/\1/p' "$root/src/core/product.h")
[ -n "$version" ] || { echo "FAIL: no version in src/core/product.h"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

cases=(
  "--help|0|Usage: zarvek [options]|-"
  "-h|0|  -v, --version   Show the version and exit.|-"
  "--version|0|zarvek $version|-"
  "-v|0|GPL-3.0-or-later|-"
  "--help --version|0|Usage: zarvek|-"
  "-platform offscreen --version|0|zarvek $version|-"
  "--bogus|2|-|zarvek: Unknown option 'bogus'."
  "-x|2|-|Try 'zarvek --help' for the options."
  "--help --bogus|2|-|Unknown option 'bogus'."
  "game.sav|2|-|zarvek: Unexpected argument 'game.sav'."
  "--version=yes|2|-|zarvek: "
  "-platform|2|-|Missing value after '-platform'."
)
failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r args want_rc want_out want_err <<<"$row"
  # shellcheck disable=SC2086  # the arguments are words
  env -i PATH="$PATH" HOME="$scratch" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
    "$bin" $args >out.txt 2>err.txt
  rc=$?
  problem=
  [ "$rc" = "$want_rc" ] || problem="exit $rc, not $want_rc"
  for stream in out err; do
    want=want_$stream
    if [ "${!want}" = - ]; then
      [ -s $stream.txt ] && problem="$problem; std$stream is not empty"
    else
      grep -qF -- "${!want}" $stream.txt || problem="$problem; std$stream lacks \"${!want}\""
    fi
  done
  if [ -n "$problem" ]; then
    echo "FAIL: zarvek $args: ${problem#; }"
    sed 's/^/  out: /' out.txt
    sed 's/^/  err: /' err.txt
    failures=$((failures + 1))
  else
    echo "ok: zarvek $args (exit $rc)"
  fi
done
# The manual page documents every option the help lists.
env -i PATH="$PATH" "$bin" --help >out.txt 2>/dev/null
for long in $(sed -n 's/^  -[a-z], --\([a-z-]*\).*/\1/p' out.txt); do
  grep -qF -- "\\-\\-$long" "$root/packaging/zarvek.6" ||
    { echo "FAIL: the manual page lacks --$long"; failures=$((failures + 1)); }
done
# Nothing was made where it ran: no folders, no settings.
leftovers=$(ls -A | grep -vxE 'out\.txt|err\.txt')
[ -z "$leftovers" ] || { echo "FAIL: files left behind: $leftovers"; failures=$((failures + 1)); }
[ "$failures" = 0 ]
