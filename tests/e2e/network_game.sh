#!/usr/bin/env bash
# Two copies of the program on one X server, each in its own data folder,
# connected through their settings dialogs on this machine's loopback
# address: the server's player lays a word and both players exchange and
# pass, three moves each way, the turn passing over the network each time.
# After the moves both save, and the two files must be the same. Then one
# program is killed and the other must tell its player and still save.
#   network_game.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -u
. "$(dirname "$0")/own_network_lib.sh"
. "$(dirname "$0")/lib.sh"
e2e_init "$@" python3
e2e_start_x

. "$(dirname "$0")/two_copies_lib.sh"
start_two_copies

start_tcp_game

play_six_moves

# The client goes away: the server's player is told and can still save.
kill -9 "${PID[B]}"
PID[B]=
sleep 4
e2e_shot connection-lost
rm -f "${DIR[A]}/saves/save.sav"
save_game A
saved A | sed -n 26p | grep -qx 5 || fail "the game after the lost connection was not saved"
e2e_log "passed"
