# The broker games' tests: a mosquitto of the test's own on a free port of
# the loopback address, started, stopped and started again on that port,
# and the two copies' game through it (A opens it, B pastes A's code and
# joins). Sourced after two_copies_lib.sh.

BROKER_PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
BROKER_DIR=$(mktemp -d)
BROKER_PID=
# The broker sets address reuse on its listening socket, so it binds the
# port again as soon as the last one has exited (stop_broker waits for it).
start_broker() {
  printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence false\nuser root\n' \
    "$BROKER_PORT" >"$BROKER_DIR/mosquitto.conf"
  mosquitto -c "$BROKER_DIR/mosquitto.conf" -v >>"$E2E_SHOTS/mosquitto.log" 2>&1 &
  BROKER_PID=$!
  for _ in $(seq 40); do
    mosquitto_pub -h 127.0.0.1 -p "$BROKER_PORT" -t zarvek/test -m up 2>/dev/null && return 0
    kill -0 "$BROKER_PID" 2>/dev/null || fail "the broker did not start (see mosquitto.log)"
    sleep 0.1
  done
  fail "the broker did not start"
}
stop_broker() {
  [ -n "$BROKER_PID" ] && kill "$BROKER_PID" 2>/dev/null && wait "$BROKER_PID" 2>/dev/null
  BROKER_PID=
}
cleanup_more() {
  [ -n "${RECORDER:-}" ] && kill "$RECORDER" 2>/dev/null
  stop_broker
  rm -rf "$BROKER_DIR"
}
# The payloads published on the broker so far under TOPIC (+ wildcards).
heard_on_broker() {
  mosquitto_sub -h 127.0.0.1 -p "$BROKER_PORT" -t "$1" -W "${2:-1}" -v 2>/dev/null
}

# Page 4 of a broker game, from the page's top left at (6, 6).
BROKER_ADDRESS=(146 39)
BROKER_PORT_BOX=(286 39)
CODE=(200 198)
COPY=(334 198)
OPEN_GAME=(94 235)
JOIN_WITH_CODE=(280 235)

# A opens a game on the broker, B lists the open games, pastes A's code and
# joins; both press OK. Screenshots at each step.
start_broker_game() {
  dA=$(open_network_page A "${CREATE[@]}" 2)
  dA=${dA##*$'\n'}
  type_into "$dA" "${BROKER_ADDRESS[@]}" 127.0.0.1
  type_into "$dA" "${BROKER_PORT_BOX[@]}" "$BROKER_PORT"
  click_dialog "$dA" "${OPEN_GAME[@]}" 1.5
  e2e_shot game-opened
  local open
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
  local taken
  taken=$(heard_on_broker 'zarvek/1/open/+')
  [ "$(sed -n '1s/^[^ ]* //p' <<<"$taken")" = taken ] || fail "the taken game is still open: $taken"
  click_dialog "$dA" "${OK[@]}" 2
  click_dialog "$dB" "${OK[@]}" 2
  e2e_shot game-started
}
