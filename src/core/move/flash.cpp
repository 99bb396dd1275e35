// The fade colours are neither white nor cyan, so while it runs the word's
// cells read as neither Old nor New; the end state makes them Old.
#include "core/move/flash.h"

#include <algorithm>
#include <vector>

#include "core/panels/panels.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

std::vector<int> WordCells(const Zarvek& z) {
  std::vector<int> cells;
  const bool horizontal = z.FlagGorizontal && !z.FlagVertical;
  const bool vertical = !z.FlagGorizontal && z.FlagVertical;
  if (!horizontal && !vertical) return cells;
  for (int p = std::max(z.FinBeginWord, 1); p <= std::min(z.FinEndWord, kDeskSize); ++p) {
    cells.push_back(horizontal ? CellIndex(p, z.BeginWordY) : CellIndex(z.BeginWordX, p));
  }
  return cells;
}

void FadeRound(Zarvek& z, const std::vector<int>& cells, int level) {
  for (const int i : cells) {
    Cell& cell = z.Label1[i];
    cell.backColor = MakeRgb(level, level, level);
    cell.foreColor = MakeRgb(255 - level, 255 - level, 255 - level);
    if (!cell.IsStar()) cell.draggable = false;
  }
  z.ui.Refresh(View::Desk);
  DoEvents(z);
  SleepMy(z, 5);
}

void MakeOld(Zarvek& z, const std::vector<int>& cells) {
  for (const int i : cells) {
    Cell& cell = z.Label1[i];
    cell.foreColor = kWhite;
    cell.backColor = kButtonFace;
    cell.selected = false;  // transparent, no border, lowered again
  }
  z.ui.Refresh(View::Desk);
}

}  // namespace

void Flash(Zarvek& z, bool FlagPlaySnd) {
  const std::vector<int> cells = WordCells(z);
  if (!cells.empty()) {
    if (FlagPlaySnd) MysndPlaySound(z, Sound::flash1, 1, z.FlagPlaySound);
    for (int level = 255; level >= 0; level -= 15) FadeRound(z, cells, level);
    MakeOld(z, cells);
  }
  z.lblWord.clear();
  z.FlagEndGame = 0;
  z.ui.ShowStatistic();
  CreateArrDesk(z);
  UpdateToolTipText(z, z, z, z.ui);
  z.ui.Refresh(View::Words);
}

}  // namespace zarvek
