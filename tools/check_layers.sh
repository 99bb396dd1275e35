#!/usr/bin/env bash
# Fails when a file of the core includes a header of a layer above its own.
# The layers, lowest first, are ZARVEK_LAYERS of the top CMakeLists.txt, which
# also links them in that order; each may include its own and the ones before
# it (docs/ARCHITECTURE.md says why this order). The headers directly in
# src/core (zarvek.h, which joins every layer's plain state structs, port.h,
# steps.h, types.h, product.h) belong to no layer and may be included anywhere.
#
#   tools/check_layers.sh [SRC_CORE_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
core=${1:-$root/src/core}
read -r -a layers < <(sed -nE 's/^set\(ZARVEK_LAYERS ([a-z_ ]+)\)$/\1/p' "$root/CMakeLists.txt")
[ "${#layers[@]}" -gt 0 ] || { echo "no set(ZARVEK_LAYERS ...) line in $root/CMakeLists.txt" >&2; exit 1; }

rank_of() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

status=0
cd "$core"
for dir in */; do
  dir=${dir%/}
  own=$(rank_of "$dir")
  if [ "$own" -lt 0 ]; then
    echo "src/core/$dir: a folder with no place in ZARVEK_LAYERS of CMakeLists.txt" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line target; do
    other=$(rank_of "$target")
    if [ "$other" -lt 0 ] || [ "$other" -gt "$own" ]; then
      echo "src/core/$file:$line: $dir includes $target, which is not below it" >&2
      status=1
    fi
  done < <(grep -rnoE '^#include "core/[a-z_]+/' --include='*.h' --include='*.cpp' "$dir" |
    sed -E 's|^([^:]+):([0-9]+):#include "core/([a-z_]+)/$|\1:\2:\3|')
done
[ "$status" -eq 0 ] && echo "layers: ${layers[*]}: no include runs upward"
exit "$status"
