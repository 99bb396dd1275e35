// The game as a value: the desk (letters, cell states, bonuses, star slots,
// scores, the player to move and the move's extent), the hands, heap and
// letter values, and the used words. The program's state derives from it,
// so a routine that reads only the position takes `const Position&`; a
// search takes a copy of it to try its placements on.
#pragma once

#include <string>
#include <vector>

#include "core/model/desk.h"
#include "core/model/hands.h"
#include "core/model/move.h"

namespace zarvek {

struct Position : DeskState, HandState {
  std::string txtWords;  // the word list, lines ended by CR LF: the used words
};

// What applying a move changed, so that undoing it restores the position.
struct MoveUndo {
  std::vector<int> laidCells;                          // cells the move filled
  std::vector<std::pair<int, HandSlot>> emptiedSlots;  // hand slots it emptied, as they were
  std::vector<int> starSlots;                          // star slots it took
  std::size_t wordsLength = 0;                         // of txtWords before the move
  bool firstMoveBefore = true;                         // FlagMostFirstMove
};

// Lays the move's captions on its empty cells as Old letters, each from the
// first hand slot of `player` (1 or 2) holding it, records its stars, adds
// its points to the player's score and logs the word as the game's list
// does. Returns what undoing needs.
MoveUndo ApplyMove(Position& p, int player, const Move& m);
// Takes an applied move back: cells, hand slots, star slots, score and log.
void UndoMove(Position& p, int player, const Move& m, const MoveUndo& undo);

}  // namespace zarvek
