// The hint is the computer's search on a copy of the position, taken with
// the move's letters back in the hand, under quiet hooks: its tentative
// letters, its bar and its yields never reach the running game.
#include "core/keys/hint.h"

#include "core/computer/search.h"
#include "core/model/cp1251.h"
#include "core/model/players.h"
#include "core/move/laying.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The letters of the current move go back into the player's hand.
void LiftMove(Position& z, int player) {
  Hand& hand = player == 1 ? z.letter1 : z.letter2;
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

SearchSettings HintSettings(const Zarvek& z) {
  SearchSettings s = SearchSettingsOf(z);
  s.PC_IQ = 100;
  s.PCTactic = kHintTactic;
  s.WordLenLimit = 2;
  s.FlagPCPureRule = z.FlagPlayerPureRule;
  s.FlagPCUpdateDesk = false;
  s.PCFirstMoveAnyPlace = true;
  return s;
}

Hint HintOf(const Move& move) {
  return {move.word, move.vertical, move.line, move.begin, move.end, move.points, move.Cells()};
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
  return HumanToMove(z, z) && z.frmZarvekEnabled;
}

std::optional<Hint> FindHint(Zarvek& z) {
  if (z.ActivePlayer != 1 && z.ActivePlayer != 2) return std::nullopt;
  Position position = z;
  LiftMove(position, z.ActivePlayer);
  CreateArrDesk(position);
  const SearchSettings settings = HintSettings(z);
  SearchHooks quiet;
  const std::optional<Move> move =
      SearchMove(position, z.ActivePlayer, SearchWordsOf(z, settings, position), settings, quiet);
  if (!move) return std::nullopt;
  return HintOf(*move);
}

std::string HintText(const LanguageTexts& t, const Hint& hint) {
  return t.StrHint + ": \"" + LowerCase1251(hint.word) + "\" " + Place(hint.cells.front()) + "-" +
         Place(hint.cells.back()) + " - " + std::to_string(hint.points) + t.StrPts;
}

void ShowHint(Zarvek& z) {
  if (!HintAvailable(z)) return;
  const std::optional<Hint> hint = FindHint(z);
  z.hintCells = hint ? hint->cells : std::vector<int>{};
  ++z.hintSerial;
  z.ui.Refresh(View::Desk);
  ShowMessage(z, hint ? HintText(z, *hint) : z.StrNoHint, kYellow);
}

void HideHint(KeyState& k, Port& ui) {
  if (k.hintCells.empty()) return;
  k.hintCells.clear();
  ui.Refresh(View::Desk);
}

}  // namespace zarvek
