// The one place where the human's turn hands over to the computer. Until the
// computer plays, its turn passes straight back to player 1.
#pragma once

namespace zarvek {

struct Zarvek;

void StartComputerTurn(Zarvek& z, int player);

}  // namespace zarvek
