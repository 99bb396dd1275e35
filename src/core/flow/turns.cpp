// Whose turn it is lives in ActivePlayer and in which hand may be dragged.
// Passing a turn whose hand did not change counts towards the end of the
// game (four in a row end it); every accepted word restarts the count.
#include "core/flow/turns.h"

#include <string>

#include "core/computer/learn.h"
#include "core/console/console.h"
#include "core/flow/computer_seam.h"
#include "core/flow/history.h"
#include "core/flow/stats.h"
#include "core/model/game_record.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/model/word_list.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/move/turn_end.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/net/net_resume.h"
#include "core/panels/panels.h"
#include "core/storage/save_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// Common to both new-game commands: the chosen item is switched off and stays so until ExitCurGame
// switches the menu items on again.
void StartMenuCommand(PanelState& p, const Screen& s, MenuItem item) {
  EnbDisMnu(s, item, false);
  EnableTurnItems(s, true);
  if (FrmStatisticShown(p)) HideFrmStatistic(p, s);
  ShowHideLearnPanel(p, s.ui, 0);
}

// The caller sets FlagGameMode first; it is not touched here. NoteTurnStart has to stay last: by
// then both hands are dealt and the old record and history are gone, so the turn it notes is the
// opening position, with player 1 to move.
void StartNewGame(Zarvek& z, const std::string& consoleLine) {
  ResetGameState(z);
  ClearDesk(z);
  SetWordList(z, "");
  z.ArrOfStarValues = {};
  z.ArrOfStarCoordinates = {};
  for (int player = 1; player <= 2; ++player) {
    for (int s = 1; s <= kHandSlots; ++s) DrawIntoSlot(z, player, s);
  }
  // Both hands are locked while the panels change; only player 1's is opened again, further down.
  Disbl_EnablPlayer(z, 1, false);
  Disbl_EnablPlayer(z, 2, false);
  z.ui.ShowStatistic();
  SelectPlayer(z, 1, 0);
  HideMenuPanel(z);
  Disbl_EnablPlayer(z, 1, true);
  z.ActivePlayer = 1;
  HideConsole(z, z.screen());
  AddCommentToConsole(z, consoleLine);
  z.ui.Refresh(View::All);
  z.record.clear();
  z.turnRecordStart = 0;
  ForgetHistory(z);
  NoteTurnStart(z);
}

// The pass counts when the passer's hand did not change; true when it was
// the fourth in a row.
bool CountPass(DeskState& d, Port& ui, int before, int after) {
  // The two counts are taken just before and just after RefillHands. With 4 tiles before and 6
  // after, letters had been laid, so it is no pass; 6 and 6 is one, and so is 3 and 3 when nothing
  // could be drawn. If FlagEndGame stood at 3, it becomes 4 and the caller ends the game.
  if (before != after) return false;
  ++d.FlagEndGame;
  ui.ShowStatistic();
  return d.FlagEndGame == 4;
}

// A refused move returns before anything has changed. After that the turn items go off first,
// because both ways on, the game's end and the computer's turn, leave the player nothing to press.
void NextMoveAgainstComputer(Zarvek& z) {
  if (!z.FlagFirstMove) {
    ShowMessage(z, z.FlagMostFirstMove ? z.StrSelectWordHint : z.StrDropLettersFirst, kYellow);
    return;
  }
  EnableTurnItems(z, false);
  const int before = IHaveNLetters(z, 1);
  RefillHands(z);
  if (CountPass(z, z.ui, before, IHaveNLetters(z, 1))) {
    EndOfGame(z);
    return;
  }
  // Both hands and the stars on the desk are locked before the computer starts, so that nothing
  // can be dragged during its turn.
  Disbl_EnablPlayer(z, 1, false);
  Disbl_EnablPlayer(z, 2, false);
  Disbl_EnablDragStarsInDesk(z, -1);
  SelectPlayer(z, 2, 0);
  StartComputerTurn(z, 2);
}

void NextMoveOfTwoPlayers(Zarvek& z) {
  if (z.LettersOnDesk > 0) {
    ShowMessage(z, z.FlagMostFirstMove ? z.StrSelectWordHint : z.StrDropLettersFirst, kYellow);
    return;
  }
  const int before = IHaveNLetters(z, z.ActivePlayer);
  RefillHands(z);
  const int after = IHaveNLetters(z, z.ActivePlayer);
  // Gives the other player: 3 - 1 = 2 and 3 - 2 = 1.
  const int next = 3 - z.ActivePlayer;
  // Tested after the refill, so the hand is empty although it had its chance to draw. It comes
  // before CountPass: a game that ends this way does not count the pass.
  if (IHaveNLetters(z, next) == 0) {
    EnableTurnItems(z, false);
    EndForEmptyHand(z, next);
    return;
  }
  if (CountPass(z, z.ui, before, after)) {
    EnableTurnItems(z, false);
    EndOfGame(z);
    return;
  }
  PassTurnToOtherPlayer(z);
}

}  // namespace

// Resets the counters, flags and texts only; the desk, the hands and the record are left to
// StartNewGame. FlagFirstMove starts as true, which lets the very first "next move" against the
// computer through as a pass.
void ResetGameState(Zarvek& z) {
  StartKeyGame(z);
  ResetMoveExtent(z);
  z.FlagBeginChange = false;
  z.FlagFirstMove = z.FlagMostFirstMove = true;
  z.LettersOnDesk = 0;
  z.FlagEndGame = 0;
  z.xLetter = z.yLetter = 0;
  z.WordNumber = 1;
  z.ScorePlayer1 = z.ScorePlayer2 = 0;
  z.SelectedWord.clear();
  z.AddWordAnswer.clear();
  z.lblWord.clear();
}

void lblNewGame_Click(Zarvek& z) {
  z.FlagGameMode = GameMode::OnePlayer;
  StartMenuCommand(z, z.screen(), MenuItem::lblNewGame);
  NewPCGame(z);
}

void lblPeople_Click(Zarvek& z) {
  // A network game keeps its mode, so this same handler can start it.
  if (z.FlagGameMode != GameMode::Network) z.FlagGameMode = GameMode::TwoPlayers;
  StartMenuCommand(z, z.screen(), MenuItem::lblPeople);
  NewPeopleGame(z);
}

void NewPCGame(Zarvek& z) {
  StartNewGame(z, "Begin new game (One player).");
}

void NewPeopleGame(Zarvek& z) {
  StartNewGame(z, "Begin new game (Two players).");
}

void lblLoadGame_Click(Zarvek& z) {
  // A load that fails returns here, before the record and history of the game in place are
  // cleared.
  if (!LoadGame(z)) return;
  z.record.clear();
  z.turnRecordStart = 0;
  ForgetHistory(z);
  NoteTurnStart(z);
}

void lblNext_Click(Zarvek& z) {
  NextMove(z);
}

void NextMove(Zarvek& z) {
  // Checked ahead of the mode, so an exchange under way holds the turn in every kind of game.
  if (z.FlagBeginChange) {
    ShowMessage(z, z.StrFinishChange, kYellow);
    return;
  }
  switch (z.FlagGameMode) {
    case GameMode::OnePlayer:
      NextMoveAgainstComputer(z);
      break;
    case GameMode::TwoPlayers:
      NextMoveOfTwoPlayers(z);
      break;
    case GameMode::Network:
      // The two-way game passes the turn as two players at one machine do,
      // and only the machine that holds the move may.
      if (NetRefusesLocalInput(z)) break;
      // When the game is not two-way, the turn is passed directly: this branch neither refills the
      // hands nor counts a pass.
      if (NetTwoWay(z, z)) {
        NextMoveOfTwoPlayers(z);
      } else {
        PassTurnToOtherPlayer(z);
      }
      break;
    default:
      break;
  }
}

void lblExitGame_Click(Zarvek& z) {
  ExitCurGame(z);
}

void ExitCurGame(Zarvek& z) {
  z.ExitRequested = false;  // this question answers every request made so far
  if (z.ui.MessageBox(z.StrSureEnd, MsgBoxKind::OkCancel, "Zarvek/Tesselka") != MsgBoxAnswer::Ok) {
    return;
  }
  // A game that waits for the other machine ends the wait first, and
  // stays on the desk to be saved.
  if (NetEndWait(z)) return;
  // The answer is taken now, while FlagGameMode still names the game being left, and used only at
  // the very end, where it decides whether the client and server are closed. The kept game is
  // dropped under the same mode, before it becomes None.
  const bool keepConnection = NetOnLeaving(z);
  if (HistoryApplies(z)) DropKeptGame(z);
  ForgetHistory(z);
  z.FlagGameInAction = false;
  z.FlagLearn = 2;
  z.ui.ShowStatistic();
  // An exchange cut off half-way has changed the menu item's caption, so it is put back here.
  if (z.FlagBeginChange) {
    z.captions[Caption::lblChange] = z.StrMenu9;
    EnbDisMnu(z, MenuItem::lblChange, false);
  }
  z.FlagGameMode = GameMode::None;
  SelectPlayer(z, 0, 0);
  ClearDesk(z);
  UpdateToolTipText(z, z, z, z.ui);
  if (z.frmSelectLetter.Visible) {
    MysndPlaySound(z, Sound::sound6_1, 1, z.FlagPlaySound);
    SlideSelectLetterDown(z.frmSelectLetter, z.screen(), 120, 1125);
  }
  // All four are switched on, whichever of them started this game.
  for (MenuItem item :
       {MenuItem::lblNewGame, MenuItem::lblDemo, MenuItem::lblPeople, MenuItem::lblLoadGame}) {
    EnbDisMnu(z, item, true);
  }
  ShowMenuPanel(z);
  if (FrmStatisticShown(z)) HideFrmStatistic(z, z.screen());
  AddCommentToConsole(z, "Exit from current game.");
  HideConsole(z, z.screen());
  if (keepConnection) return;
  NetKillClient(z);
  NetKillServer(z);
}

// Only notes the wish; the question itself is asked by TakeExitRequest. With no game running, or
// with the menu panel shown, there is nothing to leave and the request is ignored.
void RequestExitCurGame(Zarvek& z) {
  if (z.FlagGameMode != GameMode::None && !z.MenuPanelShown) z.ExitRequested = true;
}

// The flag is cleared first, so one request leads to one question at most. The mode and the panel
// are tested again because the game may have ended since the request was made.
void TakeExitRequest(Zarvek& z) {
  if (!z.ExitRequested) return;
  z.ExitRequested = false;
  if (z.FlagGameMode != GameMode::None && !z.MenuPanelShown) ExitCurGame(z);
}

// The slot's former letter is overwritten and not returned anywhere, so the slot must have none
// that still counts. The value is worked out from the new letter and has to follow the draw.
void DrawIntoSlot(Zarvek& z, int player, int slot) {
  HandSlot& tile = HandOf(z, player)[slot];
  tile.tileVisible = true;
  tile.letter = GetLetter(z);
  SlotChanged(z, player, slot);
  UpdateEmptyLetters(z);
  tile.value = ValueOfLetter(z, tile.letter, false);
  z.ui.Refresh(View::Hands);
}

}  // namespace zarvek
