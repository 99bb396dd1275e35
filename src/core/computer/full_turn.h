// The computer's whole turn in a game against a person: words for as long as
// the search finds one, then the end of the game, an exchange of a full hand
// that could lay nothing, or the turn back to player 1.
#pragma once

namespace zarvek {

struct Zarvek;

void PCFullMove(Zarvek& z, int player);

}  // namespace zarvek
