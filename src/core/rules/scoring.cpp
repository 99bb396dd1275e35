// Points of one straight word: letter values with the letter bonuses under
// newly laid tiles, then the word bonuses under newly laid tiles, which
// multiply the whole sum and compound. Squares under old tiles are spent.
#include "core/rules/scoring.h"

#include <algorithm>
#include <vector>

#include "core/model/heap.h"

namespace zarvek {

namespace {

// Cell indices of the word the move variables describe; none when the
// direction is not exactly one of the two.
std::vector<int> WordCells(const DeskState& desk) {
  const bool horizontal = desk.FlagGorizontal && !desk.FlagVertical;
  const bool vertical = !desk.FlagGorizontal && desk.FlagVertical;
  std::vector<int> cells;
  if (!horizontal && !vertical) return cells;
  const int line = horizontal ? desk.BeginWordY : desk.BeginWordX;
  if (line < 1 || line > kDeskSize) return cells;
  for (int j = std::max(desk.FinBeginWord, 1); j <= std::min(desk.FinEndWord, kDeskSize); ++j) {
    cells.push_back(horizontal ? CellIndex(j, line) : CellIndex(line, j));
  }
  return cells;
}

int LetterSum(const DeskState& desk, const HandState& letters, const std::vector<int>& cells) {
  int total = 0;
  for (const int i : cells) {
    const Cell& cell = desk.Label1[i];
    const int value = LetterPoints(letters, cell.caption);
    if (cell.State() == CellState::Old) total += value;
    if (cell.State() != CellState::New) continue;
    const Bonus bonus = BonusAt(desk.bonus, i);
    total += value * (bonus == Bonus::LetterX2 ? 2 : bonus == Bonus::LetterX3 ? 3 : 1);
  }
  return total;
}

int WordMultiplier(const DeskState& desk, const std::vector<int>& cells) {
  int factor = 1;
  for (const int i : cells) {
    if (desk.Label1[i].State() != CellState::New) continue;
    const Bonus bonus = BonusAt(desk.bonus, i);
    factor *= bonus == Bonus::WordX2 ? 2 : bonus == Bonus::WordX3 ? 3 : 1;
  }
  return factor;
}

int Points(const DeskState& desk, const HandState& letters, const std::vector<int>& cells) {
  return LetterSum(desk, letters, cells) * WordMultiplier(desk, cells);
}

}  // namespace

int PointsOfWord(const DeskState& desk, const HandState& letters) {
  return Points(desk, letters, WordCells(desk));
}

int PointsOfMove(const DeskState& laid, const HandState& letters, const Move& m) {
  return Points(laid, letters, m.Cells());
}

}  // namespace zarvek
