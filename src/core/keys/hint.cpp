// The search runs on a second game object holding a copy of the position,
// over a port that draws and waits for nothing: its tentative letters, its
// progress bar, its yields and the changed settings can never reach the
// running game, whatever happens during the scan.
#include "core/keys/hint.h"

#include <memory>

#include "core/computer/search.h"
#include "core/model/cp1251.h"
#include "core/model/players.h"
#include "core/move/laying.h"
#include "core/net/net_game.h"
#include "core/quiet_port.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// Draws, plays and waits for nothing; asks the real port only for the time.
class HintPort final : public QuietPort {
 public:
  explicit HintPort(Port& clock) : clock_(clock) {}
  std::int64_t NowMs() override { return clock_.NowMs(); }
  std::string TimeText() override { return clock_.TimeText(); }
  std::string DateText() override { return clock_.DateText(); }
  int Month() override { return clock_.Month(); }
  int ScreenDpi() override { return clock_.ScreenDpi(); }

 private:
  Port& clock_;
};

// What the search reads: the desk, the hands and letter values, the
// settings, the word list (used words), the dictionary's caches.
void CopyPosition(Zarvek& to, const Zarvek& from) {
  static_cast<DeskState&>(to) = from;
  static_cast<HandState&>(to) = from;
  static_cast<LanguageTexts&>(to) = from;
  static_cast<Settings&>(to) = from;
  static_cast<ViewState&>(to) = from;
  static_cast<RulesState&>(to) = from;
  static_cast<MoveState&>(to) = from;
  static_cast<ComputerState&>(to) = from;
}

// The letters of the current move go back into the player's hand.
void LiftMove(Zarvek& z, int player) {
  Hand& hand = HandOf(z, player);
  for (int i = 0; i < kCells; ++i) {
    Cell& cell = z.Label1[i];
    if (cell.State() == CellState::New) {
      for (int s = 1; s <= kHandSlots; ++s) {
        if (!hand[s].letter.empty()) continue;
        hand[s].letter = cell.caption;
        break;
      }
      const int k = StarSlotOf(z, i);
      if (cell.IsStar() && k >= 0) z.ArrOfStarValues[k] = z.ArrOfStarCoordinates[k] = "";
      cell = Cell{};
    }
    cell.selected = false;
  }
}

void UseHintSettings(Zarvek& z) {
  z.PC_IQ = 100;
  z.PCTactic = kHintTactic;
  z.WordLenLimit = 2;
  z.FlagPCPureRule = z.FlagPlayerPureRule;
  z.FlagPCUpdateDesk = false;
  z.PCFirstMoveAnyPlace = true;
  z.FlagGameInAction = true;
}

Hint HintOf(const Zarvek& z) {
  Hint hint;
  hint.word = z.BestWord;
  hint.vertical = z.BestVertical;
  hint.line = z.BestLine;
  hint.begin = z.BestBegin;
  hint.end = z.BestEnd;
  hint.points = static_cast<int>(z.BestKey1);  // the tactic's first key is the points
  for (int p = hint.begin; p <= hint.end; ++p) {
    hint.cells.push_back(hint.vertical ? CellIndex(hint.line, p) : CellIndex(p, hint.line));
  }
  return hint;
}

// Appended piece by piece: a literal put before a string trips GCC 12's
// -Wrestrict (bug 105329).
std::string Place(int cell) {
  std::string place(1, '(');
  place += std::to_string(CellX(cell));
  place += ',';
  place += std::to_string(CellY(cell));
  place += ')';
  return place;
}

}  // namespace

bool HintAvailable(const Zarvek& z) {
  return HumanToMove(z) && z.frmZarvekEnabled;
}

std::optional<Hint> FindHint(Zarvek& z) {
  HintPort quiet(z.ui);
  const auto copy = std::make_unique<Zarvek>(quiet, 0);
  CopyPosition(*copy, z);
  LiftMove(*copy, z.ActivePlayer);
  UseHintSettings(*copy);
  ClearBestRecord(*copy);
  const bool searched = SearchBestWord(*copy, z.ActivePlayer);
  // The dictionary read and packed for the search serves the next one too.
  z.dictCache = copy->dictCache;
  z.dictReported = copy->dictReported;
  z.packedDictionary = copy->packedDictionary;
  if (!searched || copy->BestWord.empty()) return std::nullopt;
  return HintOf(*copy);
}

std::string HintText(const Zarvek& z, const Hint& hint) {
  return z.StrHint + ": \"" + LowerCase1251(hint.word) + "\" " + Place(hint.cells.front()) + "-" +
         Place(hint.cells.back()) + " - " + std::to_string(hint.points) + z.StrPts;
}

void ShowHint(Zarvek& z) {
  if (!HintAvailable(z)) return;
  const std::optional<Hint> hint = FindHint(z);
  z.hintCells = hint ? hint->cells : std::vector<int>{};
  ++z.hintSerial;
  z.ui.Refresh(View::Desk);
  ShowMessage(z, hint ? HintText(z, *hint) : z.StrNoHint, kYellow);
}

void HideHint(Zarvek& z) {
  if (z.hintCells.empty()) return;
  z.hintCells.clear();
  z.ui.Refresh(View::Desk);
}

}  // namespace zarvek
