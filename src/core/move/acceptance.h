// Accepting the marked word: its extent, completeness, use of the desk or the
// centre, the dictionary (with the offer to add the word), the used-word and
// crossword checks, the score, the word list and the all-letters bonus.
#pragma once

namespace zarvek {

struct Zarvek;

inline constexpr int kGoodMovePoints = 35;

// Runs with the main window disabled; every refusal leaves the desk, the
// hands and the scores as they were.
void AcceptMove(Zarvek& z);

}  // namespace zarvek
