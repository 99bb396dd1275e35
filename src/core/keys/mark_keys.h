// Marking and submitting by keyboard. Return marks the word that runs
// through the cursor's cell in the keys' direction, pressing its unmarked
// cells from the first to the last as right presses; once nothing is left to
// mark, Return presses a marked cell, which submits the move. The letter
// chooser takes a typed letter, or the arrow keys and Return.
#pragma once

namespace zarvek {

struct Zarvek;

void MarkOrSubmitByKey(Zarvek& z);
// The chooser is open: a key for it. False when the key is not one of its.
bool ChooserKey(Zarvek& z, int keyCode, char typed);

}  // namespace zarvek
