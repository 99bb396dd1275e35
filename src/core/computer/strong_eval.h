// The strongest level's static evaluation: a move is worth its points and
// what the turn it leaves is worth. A turn goes on while the hand lays
// words, so the rest of the turn is searched a step or two on (the best few
// moves at each step, by points and leave), and the turn may stop where the
// letters kept (the leave, leave.h) are worth more than any word; an
// emptied hand earns BonusPoints. The simulation plays greedy turns by the
// same value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/computer/leave.h"
#include "core/computer/moves.h"

namespace zarvek {

struct Evaluator {
  const StrongRules& rules;
  const LeaveTable& leave;

  // What one step is worth by itself: its points, and the bonus or the leave.
  double StepValue(const StrongMove& m, std::string_view hand) const;
  // The best the turn can still make from here, stopping included, looking
  // `depth` steps on at the `breadth` best steps.
  // `line`, when given, receives the steps of that best (none: stop now).
  double TurnValue(const StrongBoard& board, std::string_view hand, int depth, int breadth,
                   std::vector<StrongMove>* line = nullptr) const;
  // Plays a greedy turn (the best step while it beats stopping) on the board
  // and the hand; returns its points, bonus included.
  int PlayGreedyTurn(StrongBoard& board, std::string& hand) const;
};

// A move with its value, for ranking.
struct RankedMove {
  StrongMove move;
  double value = 0;
  std::size_t order = 0;  // in generation, which breaks ties
};

// The `best` moves by step value, best first, ties in generation order.
std::vector<RankedMove> RankBySteps(const Evaluator& e, const std::vector<StrongMove>& moves,
                                    std::string_view hand, std::size_t best = SIZE_MAX);

}  // namespace zarvek
