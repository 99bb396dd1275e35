#!/usr/bin/env bash
# Two copies of the program play through a broker: a mosquitto started here
# on the loopback address of a network of the test's own. Copy A opens a
# game and shows its invitation code, copy B pastes the code and joins;
# both play six moves, B laying a tile by drag after the first hand-over,
# and save the same game. A third client on the broker
# then publishes forged and replayed moves into the game, and nothing
# changes. Further legs (the broker stopped and started mid-game) can run
# after play_six_moves with the broker helpers below.
#   broker_game.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -u
. "$(dirname "$0")/own_network_lib.sh"
. "$(dirname "$0")/lib.sh"
e2e_init "$@" python3 mosquitto mosquitto_pub mosquitto_sub
e2e_start_x

. "$(dirname "$0")/two_copies_lib.sh"

BROKER_PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
BROKER_DIR=$(mktemp -d)
BROKER_PID=
start_broker() {
  printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence false\nuser root\n' \
    "$BROKER_PORT" >"$BROKER_DIR/mosquitto.conf"
  mosquitto -c "$BROKER_DIR/mosquitto.conf" -v >>"$E2E_SHOTS/mosquitto.log" 2>&1 &
  BROKER_PID=$!
  for _ in $(seq 40); do
    mosquitto_pub -h 127.0.0.1 -p "$BROKER_PORT" -t zarvek/test -m up 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the broker did not start"
}
stop_broker() {
  [ -n "$BROKER_PID" ] && kill "$BROKER_PID" 2>/dev/null && wait "$BROKER_PID" 2>/dev/null
  BROKER_PID=
}
cleanup_more() {
  stop_broker
  rm -rf "$BROKER_DIR"
}
# The payloads published on the broker so far under TOPIC (+ wildcards).
heard_on_broker() {
  mosquitto_sub -h 127.0.0.1 -p "$BROKER_PORT" -t "$1" -W "${2:-1}" -v 2>/dev/null
}

start_broker
start_two_copies

# Page 4 of a broker game, from the page's top left at (6, 6).
BROKER_ADDRESS=(146 39)
BROKER_PORT_BOX=(286 39)
CODE=(200 198)
COPY=(334 198)
OPEN_GAME=(94 235)
JOIN_WITH_CODE=(280 235)

# Both copies hear every game message, so a third client can record them.
mosquitto_sub -h 127.0.0.1 -p "$BROKER_PORT" -t 'zarvek/1/game/#' -v >"$BROKER_DIR/game.log" 2>&1 &
RECORDER=$!

dA=$(open_network_page A "${CREATE[@]}" 2)
dA=${dA##*$'\n'}
type_into "$dA" "${BROKER_ADDRESS[@]}" 127.0.0.1
type_into "$dA" "${BROKER_PORT_BOX[@]}" "$BROKER_PORT"
click_dialog "$dA" "${OPEN_GAME[@]}" 1.5
e2e_shot game-opened
open=$(heard_on_broker 'zarvek/1/open/+')
[ -n "$open" ] || fail "no open game on the broker"
e2e_log "open game: $open"

dB=$(open_network_page B "${JOIN[@]}" 2)
dB=${dB##*$'\n'}
type_into "$dB" "${BROKER_ADDRESS[@]}" 127.0.0.1
type_into "$dB" "${BROKER_PORT_BOX[@]}" "$BROKER_PORT"
# Without a code the button lists the open games.
click_dialog "$dB" "${JOIN_WITH_CODE[@]}" 1.5
e2e_shot open-games
# The host's code, copied and pasted as a player would.
focus "$dA"
click_dialog "$dA" "${COPY[@]}" 0.5
focus "$dB"
click_dialog "$dB" "${CODE[@]}" 0.3
xdotool key ctrl+a ctrl+v
sleep 0.5
e2e_shot code-pasted
click_dialog "$dB" "${JOIN_WITH_CODE[@]}" 3
e2e_shot joined
# The open game gave way to its taken mark ("taken" and the code check).
taken=$(heard_on_broker 'zarvek/1/open/+')
[ "$(sed -n '1s/^[^ ]* //p' <<<"$taken")" = taken ] || fail "the taken game is still open: $taken"
click_dialog "$dA" "${OK[@]}" 2
click_dialog "$dB" "${OK[@]}" 2
e2e_shot game-started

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
