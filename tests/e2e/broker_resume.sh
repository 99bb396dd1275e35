#!/usr/bin/env bash
# A game through a broker that survives the broker and its programs: two
# copies play through a mosquitto of the test's own (as broker_game.sh);
# the broker is stopped mid-game and started again on its port, and both
# copies wait, connect again and go on; later the guest's program is
# killed (kill -9) during its move, started again, continues the game it
# kept and rejoins through the broker. After every hand-over and every
# return both save the same bytes, and the game plays on to its end (four
# passes in a row), after which neither keeps it.
#   broker_resume.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -u
. "$(dirname "$0")/own_network_lib.sh"
. "$(dirname "$0")/lib.sh"
e2e_init "$@" python3 mosquitto mosquitto_pub mosquitto_sub
e2e_start_x

. "$(dirname "$0")/two_copies_lib.sh"
. "$(dirname "$0")/broker_lib.sh"

start_broker
start_two_copies
start_broker_game

# Both copies save, and the two files are the same game.
same_saves() {
  rm -f "${DIR[A]}/saves/save.sav" "${DIR[B]}/saves/save.sav"
  save_game A
  save_game B
  a=$(saved A) b=$(saved B)
  [ "$a" = "$b" ] || { diff <(echo "$a") <(echo "$b"); fail "the two saved games differ ($1)"; }
  e2e_log "same saves: $1"
}

# Pass 1: A hands the move to B; both keep the game.
hand_over A B 2
e2e_wait_for_file "$(kept A)" 10 && e2e_wait_for_file "$(kept B)" 10 ||
  fail "the network game is not kept on both machines"
for who in A B; do
  [ "$(stat -c %a "$(kept "$who")")" = 600 ] || fail "copy $who's kept game is readable by others"
done
same_saves "pass 1"

# The broker stops in B's move; both wait while it is away, then go on.
touch "$E2E_SHOTS/broker.mark"
sleep 1
stop_broker
sleep 3
e2e_shot broker-gone
start_broker
wait_went_on "$E2E_SHOTS/broker.mark" || fail "the two did not go on after the broker came back"
sleep 1
e2e_shot broker-back
same_saves "the broker back"

# Passes 2 and 3 go across as before.
hand_over B A 1
same_saves "pass 2"
hand_over A B 2
same_saves "pass 3"

# B's program is killed during its move; it starts again and rejoins.
kill_and_restart_b broker
sleep 1
e2e_shot rejoined
same_saves "B started again"
echo "$a" | sed -n 25p | grep -qx 2 || fail "not player 2 to move after the restart"

# Pass 4 ends the game on both machines, and neither keeps it.
end_by_passes
e2e_log "passed"
