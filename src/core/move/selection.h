// Marking the word of the move with the right mouse button, cell by cell.
// The presses only keep the selection on the move's row or column and refuse
// gaps; whether the word is complete and valid is the acceptance's business.
#pragma once

#include "core/model/desk.h"
#include "core/move/move_state.h"

namespace zarvek {

struct Zarvek;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// A press with `button` on desk cell `cell`. A press on a selected cell
// submits the move. True when the cell is empty: the press then belongs to
// the window drag (which moves the window for the left button only).
bool SelectionStep(Zarvek& z, int cell, int button);
// SelectedWord from the selected cells of the selection window, in line
// order; left alone while the direction is undecided.
void RebuildSelectedWord(DeskState& d, MoveState& m);

}  // namespace zarvek
