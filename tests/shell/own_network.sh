#!/usr/bin/env bash
# Runs a test program in a network of its own, with the loopback interface
# alone, and tells it so (ZARVEK_OWN_NETWORK): what it sends never leaves.
#   own_network.sh PROGRAM [ARGUMENTS...]
if ! unshare -rn true 2>/dev/null; then
  echo "SKIP: no private network namespace here (unshare -rn), nothing is sent"
  exit 77
fi
exec unshare -rn bash -c 'ip link set lo up && ZARVEK_OWN_NETWORK=1 exec "$@"' own_network "$@"
