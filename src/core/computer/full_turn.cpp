#include "core/computer/full_turn.h"

#include <string>

#include "core/computer/exchange.h"
#include "core/computer/search.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/move/turn_end.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The mover's own score: the window's computer is player 2, and a match of
// two computer levels runs this turn for either seat.
bool PointsLimitReached(const DeskState& d, const Settings& s, int player) {
  const int score = player == 1 ? d.ScorePlayer1 : d.ScorePlayer2;
  return s.PointsLimit > 0 && score >= s.PointsLimit;
}

// The window goes to the tray while the computer thinks, when asked to; a
// window closed meanwhile stays closed.
void ShowWindowAgain(const Settings& s, const Screen& screen) {
  if (s.FlagHideToTray && !screen.view.Unloading) screen.ui.ShowMainWindow(true);
}

void PointsLimitEnding(Zarvek& z) {
  EnableTurnItems(z, false);
  ShowMessage(z, z.StrMaxPoints, kCyan);
  SleepMy(z, 1000);
  EndOfGame(z);
}

// Words while the search finds one. True when they reached the points limit.
bool LayWords(Zarvek& z, int player) {
  while (!PCMove(z, player).empty()) {
    if (PointsLimitReached(z, z, player)) return true;
  }
  return false;
}

// A turn without a word: counts towards the end, and a full hand is exchanged.
// False when the game ended.
bool CountPass(Zarvek& z, int player, int before) {
  ++z.FlagEndGame;
  z.ui.ShowStatistic();
  if (z.FlagEndGame >= 4) {
    EndOfGame(z);
    return false;
  }
  if (before == kHandSlots) {
    ShowMessage(z, z.StrPCChanges, kCyan);
    SleepMy(z, 2000);
    PCChangeLetters(z, player);
  }
  return true;
}

// The other player, who moves next, must still hold letters.
void HandTurnBack(Zarvek& z, int player) {
  const int other = 3 - player;
  if (IHaveNLetters(z, other) == 0) {
    EndForEmptyHand(z, other);
    return;
  }
  ShowMessage(z, z.StrYourMove + z.Player1Name, kCyan);
  if (player == 2) SelectPlayer(z, 1, 0);
  if (player == 1) SelectPlayer(z, 2, 0);
  Disbl_EnablPlayer(z, 1, true);
  Disbl_EnablPlayer(z, 2, false);
  SleepMy(z, 1000);
  RefillHands(z);
  Disbl_EnablDragStarsInDesk(z, 0);
  EnableTurnItems(z, true);
  EnableAddPanel(z, z.ui, true);
}

}  // namespace

void PCFullMove(Zarvek& z, int player) {
  EnableAddPanel(z, z.ui, false);
  if (IHaveNLetters(z, player) == 0) {
    z.FlagEndGame = 4;
    z.ui.ShowStatistic();
    ShowMessage(z, z.StrPCNoLetters + " ( " + z.Player2Name + " ) ", kCyan);
    SleepMy(z, 2000);
    EndOfGame(z);
    return;
  }
  const int before = IHaveNLetters(z, player);
  if (z.FlagHideToTray) z.ui.ShowMainWindow(false);
  if (LayWords(z, player)) {
    SleepMy(z, 1000);
    ShowWindowAgain(z, z.screen());
    PointsLimitEnding(z);
    return;
  }
  ShowWindowAgain(z, z.screen());
  if (PointsLimitReached(z, z, player)) {  // the all-letters bonus of the last word
    SleepMy(z, 1000);
    PointsLimitEnding(z);
    return;
  }
  EnableAddPanel(z, z.ui, false);
  if (!z.FlagGameInAction) {  // the player left the game during the search
    EndOfGame(z);
    return;
  }
  if (IHaveNLetters(z, player) == before && !CountPass(z, player, before)) return;
  HandTurnBack(z, player);
}

}  // namespace zarvek
