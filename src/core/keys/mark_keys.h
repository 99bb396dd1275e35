// Marking and submitting by keyboard. Return marks the run of letters at the
// cursor in the keys' direction, from the letter the cursor stands on (the
// whole run when it stands after it) to the run's end, pressing its unmarked
// cells from the first to the last as right presses; Shift+arrows shorten or
// lengthen that span at its end first. Once nothing is left to mark, Return
// presses a marked cell, which submits the move. The letter chooser takes a
// typed letter, or the arrow keys and Return.
#pragma once

#include <vector>

#include "core/keys/key_state.h"
#include "core/model/desk.h"
#include "core/port.h"

namespace zarvek {

struct Zarvek;

void MarkOrSubmitByKey(Zarvek& z);
// Shift+arrows: the span Return marks gains (+1) or loses (-1) a cell at its
// end, within its run; the span is outlined until Return.
void ResizeMarkSpan(KeyState& k, const DeskState& desk, Port& ui, int d);
// The outlined span's cells, in reading order; none while it is not shown.
std::vector<int> MarkSpanCells(const Zarvek& z);
// The chooser is open: a key for it. False when the key is not one of its.
bool ChooserKey(Zarvek& z, int keyCode, char typed);

}  // namespace zarvek
