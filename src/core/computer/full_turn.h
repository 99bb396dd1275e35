// The computer's whole turn in a game against a person: words for as long as
// the search finds one, then the end of the game, an exchange of a full hand
// that could lay nothing, or the turn back to player 1. The rules read the
// mover's score and the other player's hand, so a match of two computer
// levels plays this turn for either seat.
#pragma once

namespace zarvek {

struct Zarvek;

void PCFullMove(Zarvek& z, int player);

}  // namespace zarvek
