// Pressing from the word's first letter to its last is an order in which the
// selection window admits every cell, whether the word starts with letters
// of the desk or with the move's own (see the window rules of selection.cpp).
#include "core/keys/mark_keys.h"

#include <algorithm>

#include "core/console/keys.h"
#include "core/keys/desk_keys.h"
#include "core/model/alphabet.h"
#include "core/move/chooser.h"
#include "core/move/selection.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr int kChooserRow = 11;

struct Run {
  int first = -1;
  int last = -1;
  bool vertical = false;
};

int Step(int cell, bool vertical, int d) {
  const int x = CellX(cell) + (vertical ? 0 : d);
  const int y = CellY(cell) + (vertical ? d : 0);
  if (x < 1 || x > kDeskSize || y < 1 || y > kDeskSize) return -1;
  return CellIndex(x, y);
}

bool Filled(const Zarvek& z, int cell) {
  return cell >= 0 && !z.Label1[cell].caption.empty();
}

// The letters through the cursor's cell; after typing, the cursor stands
// just past the word, so the cell before it counts too.
Run RunAtCursor(const Zarvek& z) {
  Run run;
  run.vertical = KeyMoveVertical(z);
  int start = z.cursorCell;
  if (!Filled(z, start)) start = Step(start, run.vertical, -1);
  if (!Filled(z, start)) return run;
  run.first = run.last = start;
  while (Filled(z, Step(run.first, run.vertical, -1)))
    run.first = Step(run.first, run.vertical, -1);
  while (Filled(z, Step(run.last, run.vertical, 1))) run.last = Step(run.last, run.vertical, 1);
  return run;
}

int Length(const Run& run) {
  return run.vertical ? CellY(run.last) - CellY(run.first) + 1
                      : CellX(run.last) - CellX(run.first) + 1;
}

// What Return marks: from the letter the arrows put the frame on (else from
// the run's first letter) to the run's end, less the cells Shift+arrows cut
// off. A word inside a longer run, which the crossword rule's absence
// allows, is marked so.
Run SpanAtCursor(const Zarvek& z, int trim) {
  Run run = RunAtCursor(z);
  if (run.first < 0) return run;
  if (Filled(z, z.cursorCell) && !z.frameLeftByTyping) run.first = z.cursorCell;
  for (int k = 0; k < trim && run.last != run.first; ++k) {
    run.last = Step(run.last, run.vertical, -1);
  }
  return run;
}

// Right presses on the run's unmarked cells; stops when the chooser opens.
// True when a cell was marked.
bool MarkRun(Zarvek& z, const Run& run) {
  bool marked = false;
  for (int cell = run.first; cell >= 0; cell = Step(cell, run.vertical, 1)) {
    if (!z.Label1[cell].selected) {
      SelectionStep(z, cell, kRightButton);
      marked = marked || z.Label1[cell].selected;
    }
    if (z.frmSelectLetter.Visible) {
      z.keyMarkingPaused = true;
      return true;
    }
    if (cell == run.last) break;
  }
  return marked;
}

int ChooserIndexOf(const Zarvek& z, const std::string& letter) {
  for (int j = 0; j < kChooserCells; ++j) {
    const std::string& caption = z.frmSelectLetter.lblSelLetter[j].caption;
    if (!caption.empty() && caption == letter) return j;
  }
  return -1;
}

int ChooserCount(const Zarvek& z) {
  int n = 0;
  for (const ChooserCell& cell : z.frmSelectLetter.lblSelLetter) n += cell.caption.empty() ? 0 : 1;
  return n > 0 ? n : (IsLanguage(z.FlagSelLanguage, Language::Custom) ? kCustomChooserKeys : 0);
}

// The chooser opened for a star laid by key: its typed letter is offered.
void OfferTypedLetter(Zarvek& z) {
  const auto it = z.keyStarLetter.find(z.ChooserStarCell);
  z.chooserHighlight = it == z.keyStarLetter.end() ? -1 : ChooserIndexOf(z, it->second);
  z.ui.Refresh(View::Menu);
}

void Choose(Zarvek& z, int j) {
  z.chooserHighlight = -1;
  lblSelLetter_MouseDown(z, j);
  lblSelLetter_MouseUp(z, j);
  if (!z.keyMarkingPaused || z.frmSelectLetter.Visible) return;
  z.keyMarkingPaused = false;
  const Run run = SpanAtCursor(z, z.markTrim);
  if (run.first >= 0) MarkRun(z, run);
  if (z.frmSelectLetter.Visible) OfferTypedLetter(z);
}

void MoveChooserHighlight(Zarvek& z, int d) {
  const int n = ChooserCount(z);
  if (n == 0) return;
  int j = z.chooserHighlight;
  if (j < 0) {
    j = 0;
  } else if (j + d >= 0 && j + d < n) {
    j += d;
  }
  z.chooserHighlight = j;
  z.ui.Refresh(View::Menu);
}

}  // namespace

void MarkOrSubmitByKey(Zarvek& z) {
  const Run run = SpanAtCursor(z, z.markTrim);
  if (run.first < 0) return;
  if (z.markSpanShown) {
    z.markSpanShown = false;  // the marked cells show it now
    z.ui.Refresh(View::Desk);
  }
  if (MarkRun(z, run)) {
    if (z.frmSelectLetter.Visible) OfferTypedLetter(z);
    return;
  }
  for (int cell = run.first; cell >= 0; cell = Step(cell, run.vertical, 1)) {
    if (z.Label1[cell].selected) {
      SelectionStep(z, cell, kRightButton);
      return;
    }
    if (cell == run.last) return;
  }
}

void ResizeMarkSpan(Zarvek& z, int d) {
  if (z.FlagBeginSelect) return;  // marked cells are not unmarked
  const Run run = SpanAtCursor(z, 0);
  if (run.first < 0) return;
  z.markTrim = std::clamp(z.markTrim - d, 0, Length(run) - 1);
  z.markSpanShown = true;
  z.ui.Refresh(View::Desk);
}

std::vector<int> MarkSpanCells(const Zarvek& z) {
  if (!z.markSpanShown || z.FlagBeginSelect || !DeskCursorShown(z)) return {};
  const Run run = SpanAtCursor(z, z.markTrim);
  std::vector<int> cells;
  for (int cell = run.first; cell >= 0; cell = Step(cell, run.vertical, 1)) {
    cells.push_back(cell);
    if (cell == run.last) break;
  }
  return cells;
}

bool ChooserKey(Zarvek& z, int keyCode, char typed) {
  switch (keyCode) {
    case vk::kLeft:
      MoveChooserHighlight(z, -1);
      return true;
    case vk::kRight:
      MoveChooserHighlight(z, 1);
      return true;
    case vk::kUp:
      MoveChooserHighlight(z, -kChooserRow);
      return true;
    case vk::kDown:
      MoveChooserHighlight(z, kChooserRow);
      return true;
    case vk::kEnter:
    case vk::kSpace:
      if (z.chooserHighlight >= 0 && z.chooserHighlight < ChooserCount(z)) {
        Choose(z, z.chooserHighlight);
      }
      return true;
    default:
      break;
  }
  const std::string letter = KeyLetter(z, keyCode, typed);
  const int j = letter.empty() || letter == "*" ? -1 : ChooserIndexOf(z, letter);
  if (j < 0) return false;
  Choose(z, j);
  return true;
}

}  // namespace zarvek
