// The game's end searched exactly: once the heap is empty both hands are
// known, and a turn is a series of steps, each a word or the end of the
// turn. An emptied hand earns BonusPoints and ends the turn; a turn that
// lays nothing counts as a pass, and four in a row end the game, as does a
// player who must move with an empty hand. Alpha-beta over the steps of
// both players (best points first), deepened step by step while a node
// limit allows, maximises the spread of the player to move. Star returns
// are not modelled.
#pragma once

#include <optional>
#include <string>

#include "core/computer/moves.h"

namespace zarvek {

struct EndgameState {
  StrongBoard board;
  std::string hand[2];  // [0]: the searching player, [1]: the other
  int mover = 0;        // whose step it is
  bool laid = false;    // the mover has laid a word this turn
  int passes = 0;       // turns in a row without a word (FlagEndGame)
};

struct EndgameResult {
  std::optional<StrongMove> move;  // the first step: a word, or none (end the turn)
  int spread = 0;                  // the searching player's points minus the other's, to the end
  bool exact = false;              // searched to the end everywhere
  long nodes = 0;
};

// The best first step for hand[0] with hand[0] to move, within `nodeLimit`
// generated positions; nullopt when not even one step deep fits.
std::optional<EndgameResult> SearchEndgame(const StrongRules& rules, const EndgameState& start,
                                           long nodeLimit);

// The same game's value by plain minimax over every step, no pruning, no
// limit: the reference for small endgames.
int EndgameByExhaustion(const StrongRules& rules, const EndgameState& state);

}  // namespace zarvek
