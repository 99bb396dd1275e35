/*
 * Hands the turn to the computer and moves turnRecordStart past each side's entries, so each pass
 * check looks only at the turn just ended.
 */
#include "core/flow/computer_seam.h"

#include "core/computer/full_turn.h"
#include "core/flow/history.h"
#include "core/model/game_record.h"
#include "core/zarvek.h"

namespace zarvek {

void StartComputerTurn(Zarvek& z, int player) {
  RecordPassUnlessMoved(z, 1, z.turnRecordStart);
  z.turnRecordStart = z.record.size();
  PCFullMove(z, player);
  if (!z.Unloading) RecordPassUnlessMoved(z, player, z.turnRecordStart);
  z.turnRecordStart = z.record.size();
  NoteTurnStart(z);
}

}  // namespace zarvek
