// The demo mode. It keeps control inside the menu click until the game ends;
// the user acts only through the yields of the search and the animations, and
// leaving the game is noticed when the search stops. Its own pass count
// (FlagEndDemo, limit 3) replaces the normal game's.
#include "core/computer/demo.h"

#include <string>

#include "core/computer/exchange.h"
#include "core/computer/learn.h"
#include "core/computer/search.h"
#include "core/console/console.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/move/chooser.h"
#include "core/move/turn_end.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr int kEndDemoLimit = 3;

enum class Turn { Next, Over };

void DisableHands(Zarvek& z) {
  Disbl_EnablPlayer(z, 1, false);
  Disbl_EnablPlayer(z, 2, false);
}

// The game was left while control was away from the search (the pulse of
// the label and the exchange yield too), or the window closed: the demo must
// not play on, nor deal, in the menu.
bool GameLeft(const DeskState& d, const ViewState& v) {
  return d.FlagGameMode != GameMode::Demo || v.Unloading;
}

void EndDemo(Zarvek& z) {
  z.FlagGameInAction = false;
  ShowStatistic(z.ui);
  EndOfGame(z);
}

void EndWithEmptyHand(Zarvek& z, int p) {
  z.FlagEndDemo = kEndDemoLimit;
  ShowStatistic(z.ui);
  ShowMessage(z, z.StrPCNoLetters + " ( " + PlayerName(z, p) + " ) ", kCyan);
  SleepMy(z, 1000);
  EndDemo(z);
}

// Counts a turn that laid nothing; Over once the limit is reached.
Turn CountIdleTurn(Zarvek& z, int p, int before) {
  ++z.FlagEndDemo;
  ShowStatistic(z.ui);
  if (z.FlagEndDemo >= kEndDemoLimit) {
    EndDemo(z);
    return Turn::Over;
  }
  if (before == kHandSlots) {
    ShowMessage(z, z.StrPCChanges, kCyan);
    SleepMy(z, 2000);
    PCChangeLetters(z, p);
  }
  return Turn::Next;
}

void Remark(Zarvek& z, bool laid, int q) {
  if (laid && IHaveNLetters(z, q) > 0) {
    ShowMessage(z, z.StrPCThatAll, kCyan);
    SleepMy(z, 1000);
  } else if (!laid) {
    ShowMessage(z, z.StrPCCantMove, kCyan);
    SleepMy(z, 1000);
  }
}

// Ends the demo when the game was left; Next otherwise.
Turn EndIfLeft(Zarvek& z) {
  if (!GameLeft(z, z)) return Turn::Next;
  z.FlagGameInAction = false;
  EndOfGame(z);
  return Turn::Over;
}

// P lays as many words as it can; what the turn laid decides the count of
// idle turns, the exchange and the remark.
Turn LayWords(Zarvek& z, int p, int before) {
  // Leaving while a word is laid: no second search on the cleared desk.
  while (!PCMove(z, p).empty() && !GameLeft(z, z)) {
  }
  if (!z.FlagGameInAction) {
    EndOfGame(z);
    return Turn::Over;
  }
  const bool laid = IHaveNLetters(z, p) != before;
  if (!laid && CountIdleTurn(z, p, before) == Turn::Over) return Turn::Over;
  if (laid) {
    z.FlagEndDemo = 0;
    ShowStatistic(z.ui);
  }
  if (EndIfLeft(z) == Turn::Over) return Turn::Over;
  Remark(z, laid, 3 - p);
  return Turn::Next;
}

Turn PlayTurn(Zarvek& z, int p) {
  if (EndIfLeft(z) == Turn::Over) return Turn::Over;
  ShowMessage(z, std::to_string(p) + z.StrPlayerSuffix, kCyan);
  SelectPlayer(z, p, 0);
  SleepMy(z, 1000);
  const int before = IHaveNLetters(z, p);
  if (before == 0) {
    EndWithEmptyHand(z, p);
    return Turn::Over;
  }
  if (LayWords(z, p, before) == Turn::Over || EndIfLeft(z) == Turn::Over) return Turn::Over;
  AutoPressNext(z);
  if (p == 1) DisableHands(z);
  return Turn::Next;
}

}  // namespace

void lblDemo_Click(Zarvek& z) {
  z.FlagGameMode = GameMode::Demo;
  EnbDisMnu(z, MenuItem::lblDemo, false);
  ShowHideLearnPanel(z, z.ui, 0);
  z.steps.NewPCGame(z);
  EnbDisMnu(z, MenuItem::lblNext, false);
  EnbDisMnu(z, MenuItem::lblChange, false);
  EnbDisMnu(z, MenuItem::lblSaveGame, false);
  if (FrmStatisticShown(z)) HideFrmStatistic(z, z.screen());
  PCDemoMode(z);
}

void PCDemoMode(Zarvek& z) {
  AddCommentToConsole(z, "Started Demo mode.");
  HideConsole(z, z.screen());
  z.FlagEndDemo = 0;
  z.FlagGameInAction = true;
  ShowStatistic(z.ui);
  DisableHands(z);
  SelectLabel(z, z.screen(), MenuItem::lblDemo, true, true);
  for (int p = 1;; p = 3 - p) {
    if (PlayTurn(z, p) == Turn::Over) return;
  }
}

}  // namespace zarvek
