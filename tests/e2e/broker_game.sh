#!/usr/bin/env bash
# Two copies of the program play through a broker: a mosquitto started here
# on the loopback address of a network of the test's own. Copy A opens a
# game and shows its invitation code, copy B pastes the code and joins;
# both play six moves, B laying a tile by drag after the first hand-over,
# and save the same game. A third client on the broker
# then publishes forged and replayed moves into the game, and nothing
# changes. The broker stopped and started mid-game, and a copy killed and
# started again, are broker_resume.sh's.
#   broker_game.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -u
. "$(dirname "$0")/own_network_lib.sh"
. "$(dirname "$0")/lib.sh"
e2e_init "$@" python3 mosquitto mosquitto_pub mosquitto_sub
e2e_start_x

. "$(dirname "$0")/two_copies_lib.sh"
. "$(dirname "$0")/broker_lib.sh"

start_broker
start_two_copies

# Both copies hear every game message, so a third client can record them.
mosquitto_sub -h 127.0.0.1 -p "$BROKER_PORT" -t 'zarvek/1/game/#' -v >"$BROKER_DIR/game.log" 2>&1 &
RECORDER=$!

start_broker_game

play_six_moves lay

# A third client replays every recorded game message and forges a move of
# each side; the saves must not change.
kill "$RECORDER" 2>/dev/null
before=$(saved A)
while read -r topic payload; do
  mosquitto_pub -h 127.0.0.1 -p "$BROKER_PORT" -t "$topic" -m "$payload"
  forged="Z01$(printf '%016d' 9999999999999999)$(printf 'a%.0s' $(seq 64))P1"
  mosquitto_pub -h 127.0.0.1 -p "$BROKER_PORT" -t "$topic" -m "$forged"
done < <(grep -a '^zarvek/1/game/' "$BROKER_DIR/game.log" | tail -n 6)
sleep 2
e2e_shot after-forgery
rm -f "${DIR[A]}/saves/save.sav" "${DIR[B]}/saves/save.sav"
save_game A
save_game B
[ "$(saved A)" = "$before" ] || fail "the host's game changed after the forged messages"
[ "$(saved B)" = "$before" ] || fail "the guest's game changed after the forged messages"
e2e_log "passed"
