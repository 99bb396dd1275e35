/*
 * Forwards the turn to PCFullMove, so callers need not include the search's headers.
 */
#include "core/flow/computer_seam.h"

#include "core/computer/full_turn.h"

namespace zarvek {

void StartComputerTurn(Zarvek& z, int player) {
  PCFullMove(z, player);
}

}  // namespace zarvek
