// The statistics and the kept game belong to the game flow above: the end
// of a game and the start of a turn tell them through the steps.
#include "core/move/turn_end.h"

#include <string>

#include "core/console/console.h"
#include "core/model/game_record.h"
#include "core/model/hands.h"
#include "core/model/players.h"
#include "core/move/main_window.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// Closes turns and games in a fixed order: the record is completed first, then hands and panels
// are switched, messages shown, and the network and the game flow told. EndForEmptyHand leads into
// EndOfGame, while PassTurnToOtherPlayer keeps the game running.
void AnnounceWinner(Zarvek& z) {
  if (z.ScorePlayer1 == z.ScorePlayer2) return;
  const int winner = z.ScorePlayer1 > z.ScorePlayer2 ? 1 : 2;
  ShowMessage(
      z,
      std::to_string(winner) + z.StrPlayerSuffix + z.StrWin + " ( " + PlayerName(z, winner) + " )",
      kCyan);
}

}  // namespace

void EndOfGame(Zarvek& z) {
  RecordPassUnlessMoved(z, z.ActivePlayer, z.turnRecordStart);
  NetOnEndOfGame(z);
  SelectPlayer(z, 0, 0);
  Disbl_EnablDragStarsInDesk(z, -1);
  Disbl_EnablPlayer(z, 1, false);
  Disbl_EnablPlayer(z, 2, false);
  EnableAddPanel(z, z.ui, true);
  // With the menu panel shown, the pauses and messages are skipped, but the steps after this block
  // still run.
  if (!z.MenuPanelShown) {
    // At 0 : 0 there is nothing to announce, so both pauses are left out.
    const bool scored = z.ScorePlayer1 > 0 || z.ScorePlayer2 > 0;
    if (scored) SleepMy(z, 1000);
    AnnounceWinner(z);
    if (scored) SleepMy(z, 2000);
    ShowMessage(z, z.StrEndOfGame, kCyan);
  }
  AddCommentToConsole(z, "End of game.");
  z.steps.GameFinished(z);
  NetAfterEndOfGame(z);
}

void PassTurnToOtherPlayer(Zarvek& z) {
  if (z.ActivePlayer != 1 && z.ActivePlayer != 2) return;
  // Swaps 1 and 2; the guard above keeps other values out.
  const int next = 3 - z.ActivePlayer;
  RecordPassUnlessMoved(z, z.ActivePlayer, z.turnRecordStart);
  // Taken after the pass is recorded, so that entry still belongs to the turn just ended.
  z.turnRecordStart = z.record.size();
  z.ActivePlayer = next;
  Disbl_EnablPlayer(z, 1, next == 1);
  Disbl_EnablPlayer(z, 2, next == 2);
  UpdateEmptyLetters(z);
  SelectPlayer(z, next, 0);
  ShowMessage(z, z.StrYourMove + PlayerName(z, next), kCyan);
  NetHandTurnOver(z);
  z.steps.NoteTurnStart(z);
}

void EndForEmptyHand(Zarvek& z, int player) {
  ShowMessage(z, z.StrYouNoLetters + " ( " + PlayerName(z, player) + " ) ", kCyan);
  SleepMy(z, 2000);
  z.FlagEndGame = 4;
  z.ui.ShowStatistic();
  EndOfGame(z);
}

}  // namespace zarvek
