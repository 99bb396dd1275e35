// The demo mode: the computer plays both hands of a whole game.
#pragma once

namespace zarvek {

struct Zarvek;

// Menu item "Demo mode": prepares a game in mode 3 and runs it.
void lblDemo_Click(Zarvek& z);
// Alternating turns of player 1 and player 2 until a hand is empty at the
// start of its turn, three turns in a row lay nothing, or the game is left.
void PCDemoMode(Zarvek& z);

}  // namespace zarvek
