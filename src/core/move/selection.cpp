// The selection window (FinBeginWord..FinEndWord) only grows at its end once
// narrowed, so a word that starts with desk letters before the laid ones has
// to be marked from its first letter or from the move's begin cell.
#include "core/move/selection.h"
#include "core/model/position_notice.h"

#include <algorithm>
#include <string>

#include "core/model/cp1251.h"
#include "core/move/acceptance.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// Turns right-button presses on desk cells into the marked word. SelectionStep filters a press,
// ClassifyPress and PressAlongLine hold it to the move's row or column, UpdateWindow adjusts the
// range of positions that count, and the cell is then marked and the word read again. They share
// the desk and move state, so order matters: selected cells are counted before the new one is
// marked, and the window is settled before RebuildSelectedWord reads it.
int CountSelected(const DeskState& d) {
  return static_cast<int>(
      std::count_if(d.Label1.begin(), d.Label1.end(), [](const Cell& c) { return c.selected; }));
}

// The letter a cell adds to the word: a star adds the letter it stands for.
std::string WordLetter(const DeskState& d, int i) {
  const Cell& cell = d.Label1[i];
  if (!cell.IsStar()) return LowerCase1251(cell.caption);
  const int k = StarSlotOf(d, i);
  return k >= 0 ? LowerCase1251(d.ArrOfStarValues[k]) : "";
}

int LineCell(int line, int p, bool horizontal) {
  return horizontal ? CellIndex(p, line) : CellIndex(line, p);
}

void UpdateWindow(DeskState& d, int selectedBefore, bool cellSelected, int p, int b, int e) {
  // The first mark takes the window from the move's ends b and e, stretched to take in p: with 5
  // and 7, p 9 gives 5..9 and p 3 gives 3..7.
  if (selectedBefore == 0) {
    if (p >= b) {
      d.FinBeginWord = b;
      d.FinEndWord = p <= e ? e : p;
    } else {
      d.FinBeginWord = p;
      d.FinEndWord = p < e ? e : p + 1;
    }
    return;
  }
  if (cellSelected) return;
  // Still the full range although a cell is selected, as after a first press on the begin cell,
  // which leaves the window alone. With b 5 and e 7, p 8 gives 5..9 and p 6 gives 5..8.
  if (d.FinBeginWord == 1 && d.FinEndWord == 15) {
    d.FinBeginWord = p >= e ? b : std::min(p, b);
    d.FinEndWord = p >= e ? p + 1 : e + 1;
    return;
  }
  if (p <= d.FinBeginWord || p >= d.FinEndWord) ++d.FinEndWord;
}

// A press along the move's row (horizontal) or column.
bool PressAlongLine(DeskState& d, int i, int selectedBefore, bool horizontal) {
  const int p = horizontal ? CellX(i) : CellY(i);
  const int line = horizontal ? CellY(i) : CellX(i);
  const int b = horizontal ? d.BeginWordX : d.BeginWordY;
  const int e = horizontal ? d.EndWordX : d.EndWordY;
  // Refuses gaps between the pressed cell and the move's end, both included: end 7 and press 9
  // check 7, 8 and 9.
  for (int q = std::min(e, p); q <= std::max(e, p); ++q) {
    if (q < 1 || q > kDeskSize) continue;
    if (d.Label1[LineCell(line, q, horizontal)].caption.empty()) return false;
  }
  // Set before the window test, so a press refused there still rules out the other axis.
  d.FlagGorizontal = horizontal;
  d.FlagVertical = !horizontal;
  if (p < d.FinBeginWord || p > d.FinEndWord) return false;
  UpdateWindow(d, selectedBefore, d.Label1[i].selected, p, b, e);
  return true;
}

bool ClassifyPress(DeskState& d, int i, int selectedBefore) {
  const int x = CellX(i);
  const int y = CellY(i);
  if (x != d.BeginWordX && y == d.BeginWordY && d.FlagGorizontal) {
    return PressAlongLine(d, i, selectedBefore, true);
  }
  if (x == d.BeginWordX && y != d.BeginWordY && d.FlagVertical) {
    return PressAlongLine(d, i, selectedBefore, false);
  }
  return x == d.BeginWordX && y == d.BeginWordY;
}

void GrowBoundingBox(DeskState& d, int x, int y) {
  d.BeginWordX = std::min(d.BeginWordX, x);
  d.EndWordX = std::max(d.EndWordX, x);
  d.BeginWordY = std::min(d.BeginWordY, y);
  d.EndWordY = std::max(d.EndWordY, y);
}

void SubmitMove(Zarvek& z) {
  EnableMainWindow(z, z.ui, false);
  AcceptMove(z);
  EnableMainWindow(z, z.ui, true);
  Disbl_EnablDragStarsInDesk(z, 0);
  z.ui.ShowStatistic();
}

void MarkCell(Cell& cell) {
  cell.draggable = false;
  cell.selected = true;
  cell.backColor = cell.State() == CellState::New ? kGreenSelect : kBlueSelect;
}

// While a word is marked every drag shows the stop sign.
void GiveStopDragIcons(MoveState& m, const DeskState& d, const Screen& screen) {
  auto& hand = d.ActivePlayer == 2 ? m.letter2DragIcon : m.letter1DragIcon;
  for (int s = 1; s <= kHandSlots; ++s) {
    hand[s] = DragIcon::Stop;
    DoEvents(screen);
  }
  for (int i = 0; i < kCells; ++i) {
    if (d.Label1[i].caption.empty()) continue;
    m.cellDragIcon[i] = DragIcon::Stop;
    DoEvents(screen);
  }
}

}  // namespace

void RebuildSelectedWord(DeskState& d, MoveState& m) {
  // UpdateWindow can leave the end beyond the desk, and the loop below would then index outside
  // the line.
  d.FinEndWord = std::min(d.FinEndWord, kDeskSize);
  const bool horizontal = d.FlagGorizontal && !d.FlagVertical;
  const bool vertical = !d.FlagGorizontal && d.FlagVertical;
  if (!horizontal && !vertical) return;
  const int line = horizontal ? d.BeginWordY : d.BeginWordX;
  std::string word;
  for (int p = std::max(d.FinBeginWord, 1); p <= d.FinEndWord; ++p) {
    const int i = LineCell(line, p, horizontal);
    if (d.Label1[i].selected) word += WordLetter(d, i);
  }
  m.SelectedWord = word;
}

bool SelectionStep(Zarvek& z, int i, int button) {
  const int selectedBefore = CountSelected(z);
  Cell& cell = z.Label1[i];
  // Tested ahead of the network and button checks, so an empty cell goes to the window drag in
  // those cases too.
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
    OpenSelectLetter(z.frmSelectLetter, z.screen());
    z.ChooserStarCell = i;
  }
  // With FlagFinStayWord set, a selected cell falls through to the mayMark test, fails it and is
  // not submitted.
  if (cell.selected && !z.FlagFinStayWord) {
    SubmitMove(z);
    return false;
  }
  const bool isNew = cell.State() == CellState::New;
  const bool mayMark =
      !cell.selected && ((isNew && cell.draggable) || cell.State() == CellState::Old);
  if (!mayMark) {
    PositionChanged(z);
    return false;
  }
  MarkCell(cell);
  z.ui.Refresh(View::Desk);

  // The first letter is appended directly, because the direction may be undecided and a rebuild
  // would then do nothing. Later letters need the rebuild for line order: "a" marked after the "b"
  // to its right still gives "ab".
  if (!z.SelectedWord.empty()) {
    RebuildSelectedWord(z, z);
  } else {
    z.SelectedWord += WordLetter(z, i);
  }
  z.lblWord = LowerCase1251(z.SelectedWord);
  z.ui.Refresh(View::Words);

  if (!z.FlagBeginSelect) {
    z.FlagBeginSelect = true;
    GiveStopDragIcons(z, z, z.screen());
  }
  z.ui.ShowStatistic();
  return false;
}

}  // namespace zarvek
