#!/usr/bin/env bash
# Starts a build of the game as it runs installed, so that playing from the
# source tree changes no file of it: the build is installed into
# BUILD_DIR/stage (the program and the data it ships), and the player's files
# (word lists with the added words, the save, the settings) go to
# PLAYER_DIR/zarvek.
# Usage: play_installed.sh BUILD_DIR PLAYER_DIR [PROGRAM_OPTIONS...]
set -euo pipefail
build=$(realpath "$1")
player=$(realpath -m "$2")
shift 2

stage=$build/stage
cmake --install "$build" --prefix "$stage" >/dev/null
mkdir -p "$player"
# The player's folder is Qt's application data location under XDG_DATA_HOME.
export XDG_DATA_HOME=$player
cd "$player"
exec "$stage/games/zarvek" "$@"
