// Until the computer plays, its turn hands straight back to player 1 the way
// a turn without a word ends: player 1 named, the hands refilled, the stars
// and the turn items enabled again.
#include "core/flow/computer_seam.h"

#include "core/flow/players.h"
#include "core/flow/turns.h"
#include "core/model/heap.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/zarvek.h"

namespace zarvek {

void StartComputerTurn(Zarvek& z, int player) {
  if (IHaveNLetters(z, 1) == 0) {
    EndForEmptyHand(z, 1);
    return;
  }
  ShowMessage(z, z.StrYourMove + PlayerName(z, 1), kCyan);
  SelectPlayer(z, player == 2 ? 1 : 2, 0);
  Disbl_EnablPlayer(z, 1, true);
  Disbl_EnablPlayer(z, 2, false);
  RefillHands(z);
  Disbl_EnablDragStarsInDesk(z, 0);
  EnableTurnItems(z, true);
  EnableAddPanel(z, true);
}

}  // namespace zarvek
