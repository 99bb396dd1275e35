// PCMove, one step of the computer player: take back stars, search the
// dictionary for the best word the hand can lay, lay it, and give the
// all-letters bonus when the hand is empty.
#pragma once

#include <string>

namespace zarvek {

struct Zarvek;

// Lays the best word for `player` (1 or 2) and returns it; "" when no word
// was found, when the hand became empty (the bonus was given) or when the
// user left the game during the search.
std::string PCMove(Zarvek& z, int player);

// The search of PCMove without its star returns and without laying: the best
// record holds what the player's hand can lay. False when the user left the
// game during the scan.
bool SearchBestWord(Zarvek& z, int player);
void ClearBestRecord(Zarvek& z);

// Rebuilds the line flags of DeskMatrix from ArrDesk.
void MakeDeskMatrix(Zarvek& z);

// "PC Move", the developer button: PCMove(2) with its result dropped.
void btnPCMove_Click(Zarvek& z);

}  // namespace zarvek
