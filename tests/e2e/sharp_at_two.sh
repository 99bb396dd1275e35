#!/usr/bin/env bash
# The real window at a device pixel ratio of 2: once the first frame is up its
# pictures are drawn again at that ratio and its outline is cut in device
# pixels, so neither the board nor the window's corner is the ratio-1 picture
# with every pixel doubled. A doubled picture equals itself sampled down to
# every second pixel and blown up again; a sharp one does not.
# Usage: sharp_at_two.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "$@" convert compare
E2E_SCREEN=1280x1100x24 e2e_start_x
export QT_SCALE_FACTOR=2
e2e_start_app

# The pixels of the window's device rectangle X Y W H (in device pixels from
# its corner) that differ from the same rectangle doubled from every second
# pixel; pure black (the bare root window) against everything else when
# asked for the outline.
undoubled() {
  local x y
  eval "$(xdotool getwindowgeometry --shell "$E2E_WIN")"
  x=$((X + $1)) y=$((Y + $2))
  import -window root -crop "$3x$4+$x+$y" +repage "$E2E_SHOTS/part.png"
  if [ "${5:-}" = outline ]; then
    convert "$E2E_SHOTS/part.png" -fill white +opaque black "$E2E_SHOTS/part.png"
  fi
  convert "$E2E_SHOTS/part.png" -sample 50% -sample 200% "$E2E_SHOTS/doubled.png"
  compare -metric AE "$E2E_SHOTS/part.png" "$E2E_SHOTS/doubled.png" null: 2>&1 || true
}

# The board, 666 x 666 device pixels from (40, 40): drawn again a moment
# after the first frame.
board=0
for _ in $(seq 40); do
  board=$(undoubled 40 40 666 666)
  [ "${board%%.*}" -gt 40000 ] && break
  sleep 0.5
done
e2e_shot 01-sharp
e2e_log "board: $board of 443556 device pixels are not doubled"
[ "${board%%.*}" -gt 40000 ] || e2e_fail "the board is its ratio-1 picture doubled ($board pixels differ)"

# The top left corner of the window's rounded outline.
corner=$(undoubled 0 0 80 80 outline)
e2e_log "outline: $corner of 6400 device pixels of the corner are not doubled"
[ "${corner%%.*}" -gt 0 ] || e2e_fail "the window's outline steps by two device pixels"
echo "1 passed, 0 failed"
