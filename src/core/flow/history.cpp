#include "core/flow/history.h"

#include <string>

#include "core/console/console.h"
#include "core/model/view.h"
#include "core/move/chooser.h"
#include "core/move/main_window.h"
#include "core/panels/panels.h"
#include "core/storage/fields.h"
#include "core/storage/files.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr const char* kKeptHeader = "Zarvek kept game";
constexpr std::size_t kMaxKeptBytes = 1u << 20;

bool PlayerAtThisMachineMoves(const Zarvek& z) {
  if (z.FlagGameMode == 1) return z.ActivePlayer == 1;
  return z.ActivePlayer == 1 || z.ActivePlayer == 2;
}

TurnStart CaptureTurn(Zarvek& z) {
  CreateArrDesk(z);
  return TurnStart{CaptureSavedGame(z), z.FlagEndGame, z.rng};
}

// The random generator is left out: a hint may draw from it without a move.
bool SameGame(const TurnStart& a, const TurnStart& b) {
  return a.game == b.game && a.FlagEndGame == b.FlagEndGame;
}

void ResetMove(Zarvek& z) {
  if (z.frmSelectLetter.Visible) SlideSelectLetterDown(z, 120, 1125);
  ResetMoveExtent(z);
  z.FlagBeginChange = false;
  z.FlagFirstMove = true;
  z.LettersOnDesk = 0;
  z.xLetter = z.yLetter = 0;
  z.SelectedWord.clear();
  z.lblWord.clear();
  z.captions[Caption::lblChange] = z.StrMenu9;
}

void WriteKept(Zarvek& z, const TurnStart& turn) {
  if (z.KeptPath.empty() || ReplaceFileAtomically(z.KeptPath, WriteKeptGame(turn))) return;
  AddCommentToConsole(z, "Game not kept: cannot write " + z.KeptPath);
}

void PutTurnStart(Zarvek& z, const TurnStart& turn, const char* consoleLine) {
  ResetMove(z);
  ApplySavedGame(z, turn.game);
  z.FlagEndGame = turn.FlagEndGame;
  z.rng = turn.rng;
  EnableAddPanel(z, true);
  z.ui.ShowStatistic();
  z.ui.Refresh(View::All);
  AddCommentToConsole(z, consoleLine);
  WriteKept(z, turn);
}

std::optional<int> PassCount(std::string_view text) {
  const auto n = ParseIntField(text);
  if (!n || *n < 0 || *n > 3 || text.size() != 1) return std::nullopt;
  return n;
}

}  // namespace

bool HistoryApplies(const Zarvek& z) {
  return z.FlagGameMode == 1 || z.FlagGameMode == 2;
}

void ForgetHistory(Zarvek& z) {
  z.pastTurns.clear();
  z.takenBack.clear();
}

void NoteTurnStart(Zarvek& z) {
  // A closing window stops the computer mid-turn: that is no turn start.
  if (z.Unloading || !HistoryApplies(z) || !PlayerAtThisMachineMoves(z)) return;
  TurnStart now = CaptureTurn(z);
  if (!z.pastTurns.empty() && z.pastTurns.back() == now) return;
  if (!z.takenBack.empty()) {
    // The turn taken back was played the same way: the ones after it still follow.
    if (z.takenBack.back() == now) {
      z.takenBack.pop_back();
    } else {
      z.takenBack.clear();
    }
  }
  z.pastTurns.push_back(std::move(now));
  WriteKept(z, z.pastTurns.back());
}

bool CanTakeBackTurn(const Zarvek& z) {
  return HistoryApplies(z) && z.frmZarvekEnabled && !z.pastTurns.empty() && !z.MenuPanelShown;
}

bool CanReplayTurn(const Zarvek& z) {
  return CanTakeBackTurn(z) && !z.takenBack.empty();
}

void TakeBackTurn(Zarvek& z) {
  if (!CanTakeBackTurn(z)) return;
  if (z.FlagBeginChange) return ShowMessage(z, z.StrFinishChange, kYellow);
  if (!SameGame(CaptureTurn(z), z.pastTurns.back())) {
    return PutTurnStart(z, z.pastTurns.back(), "Move taken back.");
  }
  if (z.pastTurns.size() < 2) return ShowMessage(z, z.StrNoTurnToTakeBack, kYellow);
  z.takenBack.push_back(std::move(z.pastTurns.back()));
  z.pastTurns.pop_back();
  PutTurnStart(z, z.pastTurns.back(), "Turn taken back.");
}

void ReplayTurn(Zarvek& z) {
  if (!CanTakeBackTurn(z)) return;
  if (z.FlagBeginChange) return ShowMessage(z, z.StrFinishChange, kYellow);
  if (z.takenBack.empty()) return ShowMessage(z, z.StrNoTurnToReplay, kYellow);
  z.pastTurns.push_back(std::move(z.takenBack.back()));
  z.takenBack.pop_back();
  PutTurnStart(z, z.pastTurns.back(), "Turn played again.");
}

std::string WriteKeptGame(const TurnStart& turn) {
  return std::string(kKeptHeader) + "\r\n" + std::to_string(turn.FlagEndGame) + "\r\n" +
         WriteSavedGame(turn.game);
}

std::optional<TurnStart> ParseKeptGame(std::string_view bytes, std::string* error) {
  const auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  const std::string header = std::string(kKeptHeader) + "\r\n";
  if (bytes.substr(0, header.size()) != header) return fail("line 1: not a kept game");
  bytes.remove_prefix(header.size());
  const std::size_t end = bytes.find("\r\n");
  const auto passes =
      end == std::string_view::npos ? std::nullopt : PassCount(bytes.substr(0, end));
  if (!passes) return fail("line 2: the pass count is not 0 to 3");
  std::string savedError;
  auto game = ParseSavedGame(bytes.substr(end + 2), &savedError);
  if (!game) return fail("after line 2: " + savedError);
  TurnStart turn;
  turn.game = std::move(*game);
  turn.FlagEndGame = *passes;
  return turn;
}

void KeepGame(Zarvek& z) {
  if (!HistoryApplies(z) || z.pastTurns.empty()) return;
  if (!PlayerAtThisMachineMoves(z)) {
    // The computer was moving or the game has ended: its last whole turn stays kept.
    if (z.ActivePlayer == 0) DropKeptGame(z);
    return;
  }
  const bool whole = z.LettersOnDesk == 0 && !z.FlagBeginChange && z.frmZarvekEnabled;
  WriteKept(z, whole ? CaptureTurn(z) : z.pastTurns.back());
}

void DropKeptGame(Zarvek& z) {
  if (!z.KeptPath.empty()) RemoveFile(z.KeptPath);
}

bool OfferKeptGame(Zarvek& z) {
  if (z.KeptPath.empty()) return false;
  bool cut = false;
  const auto bytes = ReadFileStart(z.KeptPath, kMaxKeptBytes, &cut);
  if (!bytes) return false;
  std::string error = "the file is too large";
  auto turn = cut ? std::nullopt : ParseKeptGame(*bytes, &error);
  if (!turn) {
    AddCommentToConsole(z, "Kept game not continued: " + z.KeptPath + ": " + error);
    return false;
  }
  if (z.ui.MessageBox(z.StrContinueKept, MsgBoxKind::OkCancel, "") != MsgBoxAnswer::Ok) {
    return false;
  }
  turn->rng = z.rng;
  if (z.MenuPanelShown) {
    ShowHideLearnPanel(z, 0);
    HideMenuPanel(z);
  }
  EnbDisMnu(z, MenuItem::lblLoadGame, false);
  ForgetHistory(z);
  z.pastTurns.push_back(*turn);
  PutTurnStart(z, *turn, "Kept game continued.");
  return true;
}

}  // namespace zarvek
