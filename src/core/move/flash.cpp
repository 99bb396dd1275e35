// The fade colours are neither white nor cyan, so while it runs the word's
// cells read as neither Old nor New; the end state makes them Old.
#include "core/move/flash.h"

#include <algorithm>
#include <vector>

#include "core/panels/panels.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

std::vector<int> WordCells(const DeskState& d) {
  std::vector<int> cells;
  const bool horizontal = d.FlagGorizontal && !d.FlagVertical;
  const bool vertical = !d.FlagGorizontal && d.FlagVertical;
  if (!horizontal && !vertical) return cells;
  for (int p = std::max(d.FinBeginWord, 1); p <= std::min(d.FinEndWord, kDeskSize); ++p) {
    cells.push_back(horizontal ? CellIndex(p, d.BeginWordY) : CellIndex(d.BeginWordX, p));
  }
  return cells;
}

void FadeRound(DeskState& d, const Screen& s, const std::vector<int>& cells, int level) {
  for (const int i : cells) {
    Cell& cell = d.Label1[i];
    cell.backColor = MakeRgb(level, level, level);
    cell.foreColor = MakeRgb(255 - level, 255 - level, 255 - level);
    if (!cell.IsStar()) cell.draggable = false;
  }
  s.ui.Refresh(View::Desk);
  DoEvents(s);
  SleepMy(s, 5);
}

void MakeOld(DeskState& d, Port& ui, const std::vector<int>& cells) {
  for (const int i : cells) {
    Cell& cell = d.Label1[i];
    cell.foreColor = kWhite;
    cell.backColor = kButtonFace;
    cell.selected = false;  // transparent, no border, lowered again
  }
  ui.Refresh(View::Desk);
}

}  // namespace

void Flash(Zarvek& z, bool FlagPlaySnd) {
  const std::vector<int> cells = WordCells(z);
  if (!cells.empty()) {
    if (FlagPlaySnd) MysndPlaySound(z, Sound::flash1, 1, z.FlagPlaySound);
    for (int level = 255; level >= 0; level -= 15) FadeRound(z, z.screen(), cells, level);
    MakeOld(z, z.ui, cells);
  }
  z.lblWord.clear();
  z.FlagEndGame = 0;
  z.ui.ShowStatistic();
  CreateArrDesk(z);
  UpdateToolTipText(z, z, z, z.ui);
  z.ui.Refresh(View::Words);
}

}  // namespace zarvek
