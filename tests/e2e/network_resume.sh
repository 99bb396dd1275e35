#!/usr/bin/env bash
# A network game over TCP that survives its machines: two copies of the
# program play on the loopback address; the client's program is killed
# (kill -9) during its move while the server's waits, is started again,
# continues the game it kept and rejoins; then the server's machine is
# stopped (SIGSTOP) for longer than the silence limit and runs again, and
# both go on. After the two returns both save the same bytes, and the game
# plays on to its end (four passes in a row) on both machines.
#   network_resume.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -u
. "$(dirname "$0")/own_network_lib.sh"
. "$(dirname "$0")/lib.sh"
e2e_init "$@" python3
e2e_start_x

. "$(dirname "$0")/two_copies_lib.sh"
start_two_copies
start_tcp_game

# Pass 1: A hands the move to B; both keep the game.
hand_over A B 2
e2e_wait_for_file "$(kept A)" 10 && e2e_wait_for_file "$(kept B)" 10 ||
  fail "the network game is not kept on both machines"

# B's program is killed during its move while A waits; it starts again,
# continues its kept game and rejoins A.
kill_and_restart_b network
e2e_shot rejoined

# Pass 2: B's move goes on where it stood; then A's machine stops.
hand_over B A 1
touch "$E2E_SHOTS/stop.mark"
sleep 1
kill -STOP "${PID[A]}"
sleep 7
kill -CONT "${PID[A]}"
wait_went_on "$E2E_SHOTS/stop.mark" || fail "the two did not go on after the stop"
sleep 1
e2e_shot resumed

save_game A
save_game B
a=$(saved A) b=$(saved B)
[ "$a" = "$b" ] || { diff <(echo "$a") <(echo "$b"); fail "the two saved games differ"; }
echo "$a" | sed -n 25p | grep -qx 1 || { echo "$a" | head -30 | cat -n; fail "not player 1 to move after two passes"; }

# Passes 3 and 4 end the game on both machines, and neither keeps it.
hand_over A B 2
end_by_passes
e2e_log "passed"
