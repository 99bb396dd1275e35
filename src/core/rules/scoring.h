// Points of the word the move variables (or a move) mark out, read from the
// desk, with the letter values of the letter tables.
#pragma once

#include "core/model/desk.h"
#include "core/model/hands.h"
#include "core/model/move.h"

namespace zarvek {

int PointsOfWord(const DeskState& desk, const HandState& letters);
// The same for the span of a move whose letters lie on the desk as New cells.
int PointsOfMove(const DeskState& laid, const HandState& letters, const Move& m);

}  // namespace zarvek
