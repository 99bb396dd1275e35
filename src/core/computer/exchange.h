// The computer's letter exchange: the whole hand back into the heap, then
// seven new letters.
#pragma once

namespace zarvek {

struct Zarvek;

void PCChangeLetters(Zarvek& z, int player);

}  // namespace zarvek
