// Points of the word the move variables mark out, read from the desk,
// with the letter values of the letter tables.
#pragma once

#include "core/model/desk.h"
#include "core/model/hands.h"

namespace zarvek {

int PointsOfWord(const DeskState& desk, const HandState& letters);

}  // namespace zarvek
