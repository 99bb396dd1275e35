// The player's letter exchange: a two-press command. The first press opens
// it and the player clicks the tiles to give back; the second refills the
// hand and costs the turn.
#pragma once

namespace zarvek {

struct Zarvek;

void lblChange_Click(Zarvek& z);
// Acts in the one-player (player 1's hand) and two-player (the active
// player's hand) games only.
void ChangeLetters(Zarvek& z);

}  // namespace zarvek
