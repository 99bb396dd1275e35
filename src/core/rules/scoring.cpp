// Points of one straight word: letter values with the letter bonuses under
// newly laid tiles, then the word bonuses under newly laid tiles, which
// multiply the whole sum and compound. Squares under old tiles are spent.
#include "core/rules/scoring.h"

#include <algorithm>
#include <vector>

#include "core/model/heap.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// Cell indices of the word the move variables describe; none when the
// direction is not exactly one of the two.
std::vector<int> WordCells(const Zarvek& z) {
  const bool horizontal = z.FlagGorizontal && !z.FlagVertical;
  const bool vertical = !z.FlagGorizontal && z.FlagVertical;
  std::vector<int> cells;
  if (!horizontal && !vertical) return cells;
  const int line = horizontal ? z.BeginWordY : z.BeginWordX;
  if (line < 1 || line > kDeskSize) return cells;
  for (int j = std::max(z.FinBeginWord, 1); j <= std::min(z.FinEndWord, kDeskSize); ++j) {
    cells.push_back(horizontal ? CellIndex(j, line) : CellIndex(line, j));
  }
  return cells;
}

int LetterSum(const Zarvek& z, const std::vector<int>& cells) {
  int total = 0;
  for (const int i : cells) {
    const Cell& cell = z.Label1[i];
    const int value = LetterPoints(z, cell.caption);
    if (cell.State() == CellState::Old) total += value;
    if (cell.State() != CellState::New) continue;
    const Bonus bonus = BonusAt(z.bonus, i);
    total += value * (bonus == Bonus::LetterX2 ? 2 : bonus == Bonus::LetterX3 ? 3 : 1);
  }
  return total;
}

int WordMultiplier(const Zarvek& z, const std::vector<int>& cells) {
  int factor = 1;
  for (const int i : cells) {
    if (z.Label1[i].State() != CellState::New) continue;
    const Bonus bonus = BonusAt(z.bonus, i);
    factor *= bonus == Bonus::WordX2 ? 2 : bonus == Bonus::WordX3 ? 3 : 1;
  }
  return factor;
}

}  // namespace

int PointsOfWord(const Zarvek& z) {
  const std::vector<int> cells = WordCells(z);
  return LetterSum(z, cells) * WordMultiplier(z, cells);
}

}  // namespace zarvek
