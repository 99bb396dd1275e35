#!/usr/bin/env bash
# A game started from the source tree as ./run starts it (installed into the
# build folder, tools/play_installed.sh) leaves the tree as it was: a word
# added to the dictionary, a saved game and the settings written at exit all
# land in the player's folder, and no file under data/ changes.
# Usage: checkout_session.sh ZARVEK_BINARY DATA_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
root=$(dirname "$E2E_DATA")

keys() {
  local k
  for k in "$@"; do
    e2e_key "$k"
    sleep 0.25
  done
}
save_game() {
  rm -f saves/save.sav
  keys Left Next Next Next Return
  sleep 0.8
  e2e_answer "Zarvek"
  e2e_wait_for_file saves/save.sav
}
# Every file under data/ with its checksum (tracked or not), and what git
# says of the tree when it is a checkout.
tree_state() {
  (cd "$root" && find data -type f -print0 | sort -z | xargs -0 sha256sum)
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" status --porcelain
  fi
}

before=$(tree_state)
E2E_WORK=$(mktemp -d)
e2e_start_x
bash "$root/tools/play_installed.sh" "$E2E_BUILD" "$E2E_WORK" >>"$E2E_SHOTS/program.log" 2>&1 &
E2E_APP=$!
E2E_WIN=$(e2e_wait_window "$E2E_TITLE" 30) || e2e_fail "the main window did not appear"
sleep 1.5
player=$E2E_WORK/zarvek
cd "$player" || e2e_fail "no player's folder $player"
dict=dicts/dict_eng.txt
[ -f $dict ] || e2e_fail "no word list in the player's folder"

keys Down Down Return
sleep 2
save_game || e2e_fail "no saved game in the player's folder"
hand=$(e2e_saved_hand)
e2e_log "dealt hand: $hand"
# Two letters of the hand that make no word of the list, so the game asks to
# add it.
word=
for i in 0 1 2 3 4 5 6; do
  for j in 0 1 2 3 4 5 6; do
    [ $i = $j ] || [ "${hand:i:1}" = "*" ] || [ "${hand:j:1}" = "*" ] && continue
    candidate=$(echo "${hand:i:1}${hand:j:1}" | tr 'A-Z' 'a-z')
    grep -qx "\"$candidate\"$(printf '\r')" $dict || { word=$candidate; break 2; }
  done
done
[ -n "$word" ] || e2e_fail "every pair of $hand is a word"
e2e_log "new word: $word"

keys "${word:0:1}" "${word:1:1}" Return Return
sleep 1
e2e_shot 01-add-word
e2e_answer "^Zarvek" || e2e_fail "the game did not ask to add $word"
sleep 2
e2e_shot 02-accepted
grep -qx "\"$word\"$(printf '\r')" $dict || e2e_fail "$word is not in the player's word list"
save_game || e2e_fail "no saved game after the word"
grep -q ") $word " saves/save.sav || e2e_fail "the word is not in the saved game"

# Leave the game and end the program from the menu; the settings are written.
e2e_click $E2E_MENU_X "$(e2e_moves_y 3)"
e2e_answer "Zarvek" || true
e2e_click $E2E_MENU_X "$(e2e_item_y 8)" 1 2
e2e_wait_exit 15 || e2e_fail "the program did not exit"
[ -s saves/zarvek.cfg ] || e2e_fail "no settings in the player's folder"

after=$(tree_state)
if [ "$before" != "$after" ]; then
  diff <(echo "$before") <(echo "$after") || true
  e2e_fail "playing changed the source tree"
fi
echo "1 passed, 0 failed"
