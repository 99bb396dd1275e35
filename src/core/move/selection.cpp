// The selection window (FinBeginWord..FinEndWord) only grows at its end once
// narrowed, so a word that starts with desk letters before the laid ones has
// to be marked from its first letter or from the move's begin cell.
#include "core/move/selection.h"

#include <algorithm>
#include <string>

#include "core/model/cp1251.h"
#include "core/move/acceptance.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/net/net_game.h"
#include "core/net/net_send.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

int CountSelected(const Zarvek& z) {
  return static_cast<int>(
      std::count_if(z.Label1.begin(), z.Label1.end(), [](const Cell& c) { return c.selected; }));
}

// The letter a cell adds to the word: a star adds the letter it stands for.
std::string WordLetter(const Zarvek& z, int i) {
  const Cell& cell = z.Label1[i];
  if (!cell.IsStar()) return LowerCase1251(cell.caption);
  const int k = StarSlotOf(z, i);
  return k >= 0 ? LowerCase1251(z.ArrOfStarValues[k]) : "";
}

int LineCell(int line, int p, bool horizontal) {
  return horizontal ? CellIndex(p, line) : CellIndex(line, p);
}

void UpdateWindow(Zarvek& z, int selectedBefore, bool cellSelected, int p, int b, int e) {
  if (selectedBefore == 0) {
    if (p >= b) {
      z.FinBeginWord = b;
      z.FinEndWord = p <= e ? e : p;
    } else {
      z.FinBeginWord = p;
      z.FinEndWord = p < e ? e : p + 1;
    }
    return;
  }
  if (cellSelected) return;
  if (z.FinBeginWord == 1 && z.FinEndWord == 15) {
    z.FinBeginWord = p >= e ? b : std::min(p, b);
    z.FinEndWord = p >= e ? p + 1 : e + 1;
    return;
  }
  if (p <= z.FinBeginWord || p >= z.FinEndWord) ++z.FinEndWord;
}

// A press along the move's row (horizontal) or column.
bool PressAlongLine(Zarvek& z, int i, int selectedBefore, bool horizontal) {
  const int p = horizontal ? CellX(i) : CellY(i);
  const int line = horizontal ? CellY(i) : CellX(i);
  const int b = horizontal ? z.BeginWordX : z.BeginWordY;
  const int e = horizontal ? z.EndWordX : z.EndWordY;
  for (int q = std::min(e, p); q <= std::max(e, p); ++q) {
    if (q < 1 || q > kDeskSize) continue;
    if (z.Label1[LineCell(line, q, horizontal)].caption.empty()) return false;
  }
  z.FlagGorizontal = horizontal;
  z.FlagVertical = !horizontal;
  if (p < z.FinBeginWord || p > z.FinEndWord) return false;
  UpdateWindow(z, selectedBefore, z.Label1[i].selected, p, b, e);
  return true;
}

bool ClassifyPress(Zarvek& z, int i, int selectedBefore) {
  const int x = CellX(i);
  const int y = CellY(i);
  if (x != z.BeginWordX && y == z.BeginWordY && z.FlagGorizontal) {
    return PressAlongLine(z, i, selectedBefore, true);
  }
  if (x == z.BeginWordX && y != z.BeginWordY && z.FlagVertical) {
    return PressAlongLine(z, i, selectedBefore, false);
  }
  return x == z.BeginWordX && y == z.BeginWordY;
}

void GrowBoundingBox(Zarvek& z, int x, int y) {
  z.BeginWordX = std::min(z.BeginWordX, x);
  z.EndWordX = std::max(z.EndWordX, x);
  z.BeginWordY = std::min(z.BeginWordY, y);
  z.EndWordY = std::max(z.EndWordY, y);
}

void SubmitMove(Zarvek& z) {
  EnableMainWindow(z, false);
  AcceptMove(z);
  EnableMainWindow(z, true);
  Disbl_EnablDragStarsInDesk(z, 0);
  z.ui.ShowStatistic();
}

void MarkCell(Cell& cell) {
  cell.draggable = false;
  cell.selected = true;
  cell.backColor = cell.State() == CellState::New ? kGreenSelect : kBlueSelect;
}

// While a word is marked every drag shows the stop sign.
void GiveStopDragIcons(Zarvek& z) {
  auto& hand = z.ActivePlayer == 2 ? z.letter2DragIcon : z.letter1DragIcon;
  for (int s = 1; s <= kHandSlots; ++s) {
    hand[s] = DragIcon::Stop;
    DoEvents(z);
  }
  for (int i = 0; i < kCells; ++i) {
    if (z.Label1[i].caption.empty()) continue;
    z.cellDragIcon[i] = DragIcon::Stop;
    DoEvents(z);
  }
}

}  // namespace

void RebuildSelectedWord(Zarvek& z) {
  z.FinEndWord = std::min(z.FinEndWord, kDeskSize);
  const bool horizontal = z.FlagGorizontal && !z.FlagVertical;
  const bool vertical = !z.FlagGorizontal && z.FlagVertical;
  if (!horizontal && !vertical) return;
  const int line = horizontal ? z.BeginWordY : z.BeginWordX;
  std::string word;
  for (int p = std::max(z.FinBeginWord, 1); p <= z.FinEndWord; ++p) {
    const int i = LineCell(line, p, horizontal);
    if (z.Label1[i].selected) word += WordLetter(z, i);
  }
  z.SelectedWord = word;
}

bool SelectionStep(Zarvek& z, int i, int button) {
  const int selectedBefore = CountSelected(z);
  Cell& cell = z.Label1[i];
  if (cell.caption.empty()) return true;
  if (NetRefusesLocalInput(z)) return false;
  if (z.LettersOnDesk <= 0 || button != kRightButton || z.frmSelectLetter.Visible) return false;
  z.xLetter = CellX(i);
  z.yLetter = CellY(i);
  z.ui.ShowStatistic();
  if (!ClassifyPress(z, i, selectedBefore)) return false;
  GrowBoundingBox(z, CellX(i), CellY(i));
  z.ui.ShowStatistic();

  if (cell.IsStar() && !cell.selected && cell.State() != CellState::Old) {
    OpenSelectLetter(z);
    z.ChooserStarCell = i;
  }
  if (cell.selected && !z.FlagFinStayWord) {
    SubmitMove(z);
    return false;
  }
  const bool isNew = cell.State() == CellState::New;
  const bool mayMark =
      !cell.selected && ((isNew && cell.draggable) || cell.State() == CellState::Old);
  if (!mayMark) {
    NetBroadcastHandsAndDesk(z);
    return false;
  }
  MarkCell(cell);
  z.ui.Refresh(View::Desk);

  if (!z.SelectedWord.empty()) {
    RebuildSelectedWord(z);
  } else {
    z.SelectedWord += WordLetter(z, i);
  }
  z.lblWord = LowerCase1251(z.SelectedWord);
  z.ui.Refresh(View::Words);

  if (!z.FlagBeginSelect) {
    z.FlagBeginSelect = true;
    GiveStopDragIcons(z);
  }
  z.ui.ShowStatistic();
  return false;
}

}  // namespace zarvek
