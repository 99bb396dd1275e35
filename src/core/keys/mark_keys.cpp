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

bool Filled(const DeskState& d, int cell) {
  return cell >= 0 && !d.Label1[cell].caption.empty();
}

// The letters through the cursor's cell; after typing, the cursor stands
// just past the word, so the cell before it counts too.
Run RunAtCursor(const DeskState& d, const KeyState& k) {
  Run run;
  run.vertical = KeyMoveVertical(d, k);
  int start = k.cursorCell;
  if (!Filled(d, start)) start = Step(start, run.vertical, -1);
  if (!Filled(d, start)) return run;
  run.first = run.last = start;
  while (Filled(d, Step(run.first, run.vertical, -1)))
    run.first = Step(run.first, run.vertical, -1);
  while (Filled(d, Step(run.last, run.vertical, 1))) run.last = Step(run.last, run.vertical, 1);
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
Run SpanAtCursor(const DeskState& d, const KeyState& k, int trim) {
  Run run = RunAtCursor(d, k);
  if (run.first < 0) return run;
  if (Filled(d, k.cursorCell) && !k.frameLeftByTyping) run.first = k.cursorCell;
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

int ChooserIndexOf(const ChooserState& chooser, const std::string& letter) {
  for (int j = 0; j < kChooserCells; ++j) {
    const std::string& caption = chooser.lblSelLetter[j].caption;
    if (!caption.empty() && caption == letter) return j;
  }
  return -1;
}

int ChooserCount(const ChooserState& chooser, const Settings& s) {
  int n = 0;
  for (const ChooserCell& cell : chooser.lblSelLetter) n += cell.caption.empty() ? 0 : 1;
  return n > 0 ? n : (IsLanguage(s.FlagSelLanguage, Language::Custom) ? kCustomChooserKeys : 0);
}

// The chooser opened for a star laid by key: its typed letter is offered.
void OfferTypedLetter(KeyState& k, const MoveState& m, Port& ui) {
  const auto it = k.keyStarLetter.find(m.ChooserStarCell);
  k.chooserHighlight =
      it == k.keyStarLetter.end() ? -1 : ChooserIndexOf(m.frmSelectLetter, it->second);
  ui.Refresh(View::Menu);
}

void Choose(Zarvek& z, int j) {
  z.chooserHighlight = -1;
  lblSelLetter_MouseDown(z, z, z.ui, j);
  lblSelLetter_MouseUp(z, j);
  if (!z.keyMarkingPaused || z.frmSelectLetter.Visible) return;
  z.keyMarkingPaused = false;
  const Run run = SpanAtCursor(z, z, z.markTrim);
  if (run.first >= 0) MarkRun(z, run);
  if (z.frmSelectLetter.Visible) OfferTypedLetter(z, z, z.ui);
}

void MoveChooserHighlight(KeyState& k, int count, Port& ui, int d) {
  if (count == 0) return;
  int j = k.chooserHighlight;
  if (j < 0) {
    j = 0;
  } else if (j + d >= 0 && j + d < count) {
    j += d;
  }
  k.chooserHighlight = j;
  ui.Refresh(View::Menu);
}

}  // namespace

void MarkOrSubmitByKey(Zarvek& z) {
  const Run run = SpanAtCursor(z, z, z.markTrim);
  if (run.first < 0) return;
  if (z.markSpanShown) {
    z.markSpanShown = false;  // the marked cells show it now
    z.ui.Refresh(View::Desk);
  }
  if (MarkRun(z, run)) {
    if (z.frmSelectLetter.Visible) OfferTypedLetter(z, z, z.ui);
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

void ResizeMarkSpan(KeyState& k, const DeskState& desk, Port& ui, int d) {
  if (desk.FlagBeginSelect) return;  // marked cells are not unmarked
  const Run run = SpanAtCursor(desk, k, 0);
  if (run.first < 0) return;
  k.markTrim = std::clamp(k.markTrim - d, 0, Length(run) - 1);
  k.markSpanShown = true;
  ui.Refresh(View::Desk);
}

std::vector<int> MarkSpanCells(const Zarvek& z) {
  if (!z.markSpanShown || z.FlagBeginSelect || !DeskCursorShown(z)) return {};
  const Run run = SpanAtCursor(z, z, z.markTrim);
  std::vector<int> cells;
  for (int cell = run.first; cell >= 0; cell = Step(cell, run.vertical, 1)) {
    cells.push_back(cell);
    if (cell == run.last) break;
  }
  return cells;
}

bool ChooserKey(Zarvek& z, int keyCode, char typed) {
  const int count = ChooserCount(z.frmSelectLetter, z);
  switch (keyCode) {
    case vk::kLeft:
      MoveChooserHighlight(z, count, z.ui, -1);
      return true;
    case vk::kRight:
      MoveChooserHighlight(z, count, z.ui, 1);
      return true;
    case vk::kUp:
      MoveChooserHighlight(z, count, z.ui, -kChooserRow);
      return true;
    case vk::kDown:
      MoveChooserHighlight(z, count, z.ui, kChooserRow);
      return true;
    case vk::kEnter:
    case vk::kSpace:
      if (z.chooserHighlight >= 0 && z.chooserHighlight < count) {
        Choose(z, z.chooserHighlight);
      }
      return true;
    default:
      break;
  }
  const std::string letter = KeyLetter(z, keyCode, typed);
  const int j = letter.empty() || letter == "*" ? -1 : ChooserIndexOf(z.frmSelectLetter, letter);
  if (j < 0) return false;
  Choose(z, j);
  return true;
}

}  // namespace zarvek
