// The whole game as one text, for tests that compare two ways of playing the
// same moves, or a state before and after something that must not touch it.
#pragma once

#include <string>

#include "core/zarvek.h"

namespace zarvek::testing {

// Cells, hands, heaps, scores, the move and its marked word, the star slots,
// the word list, the chooser, the menu items and the settings the computer
// reads. A difference shows as a differing line.
std::string GameFingerprint(const Zarvek& z);

}  // namespace zarvek::testing
