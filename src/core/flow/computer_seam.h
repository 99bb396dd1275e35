// The one place where the human's turn hands over to the computer: the
// computer's whole turn, which ends with player 1 to move or with the end of
// the game.
#pragma once

namespace zarvek {

struct Zarvek;

void StartComputerTurn(Zarvek& z, int player);

}  // namespace zarvek
