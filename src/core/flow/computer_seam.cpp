#include "core/flow/computer_seam.h"

#include "core/computer/full_turn.h"
#include "core/flow/history.h"

namespace zarvek {

void StartComputerTurn(Zarvek& z, int player) {
  PCFullMove(z, player);
  NoteTurnStart(z);
}

}  // namespace zarvek
