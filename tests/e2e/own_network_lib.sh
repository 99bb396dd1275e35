# Sourced first by the network tests: only this machine may hear them, so the
# script runs again in a network of its own with the loopback interface alone,
# and the server's announcement and the game's connection never leave it.
if [ -z "${ZARVEK_E2E_NETNS:-}" ]; then
  export ZARVEK_E2E_NETNS=1
  if ! unshare -rn true 2>/dev/null; then
    echo "SKIP: no private network namespace here (unshare -rn), nothing is sent"
    exit 0
  fi
  exec unshare -rn bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$@"
fi
