/*
 * Values moves and plays turns from them. GenerateMoves lists what a hand can lay, StepValue
 * scores each move alone, and RankBySteps keeps the best few. TurnValue recurses on copies of the
 * board, so its caller's position stays as it was, while PlayGreedyTurn changes the board and hand
 * it is given.
 */
#include "core/computer/strong_eval.h"

#include <algorithm>

namespace zarvek {

double Evaluator::StepValue(const StrongMove& m, std::string_view hand) const {
  // The bonus takes the place of the leave, as nothing is kept: 12 points with a bonus of 15 are
  // worth 27.
  const bool emptied = m.tiles >= static_cast<int>(hand.size());
  if (emptied) return m.points + rules.bonusPoints;
  return m.points + leave.Value(HandAfter(rules, m, hand));
}

std::vector<RankedMove> RankBySteps(const Evaluator& e, const std::vector<StrongMove>& moves,
                                    std::string_view hand, std::size_t best) {
  std::vector<RankedMove> ranked;
  ranked.reserve(moves.size());
  for (const StrongMove& m : moves) ranked.push_back({m, e.StepValue(m, hand), ranked.size()});
  const auto better = [](const RankedMove& a, const RankedMove& b) {
    // Generation order settles equal values, so neither sort, though unstable, can change the
    // result between runs.
    return a.value != b.value ? a.value > b.value : a.order < b.order;
  };
  if (best < ranked.size()) {
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(best),
                      ranked.end(), better);
    ranked.resize(best);
  } else {
    std::sort(ranked.begin(), ranked.end(), better);
  }
  return ranked;
}

double Evaluator::TurnValue(const StrongBoard& board, std::string_view hand, int depth, int breadth,
                            std::vector<StrongMove>* line) const {
  if (line != nullptr) line->clear();
  // Stopping here is the floor: a move of 10 points that leaves letters worth 3 counts 13 and
  // beats a stop worth 8.
  const double stop = leave.Value(hand);
  if (depth <= 0 || hand.empty()) return stop;
  std::vector<StrongMove> moves;
  GenerateMoves(rules, board, hand, moves);
  if (moves.empty()) return stop;
  const std::vector<RankedMove> ranked =
      RankBySteps(*this, moves, hand, static_cast<std::size_t>(breadth));
  double best = stop;
  std::vector<StrongMove> rest;
  const std::size_t count = std::min(ranked.size(), static_cast<std::size_t>(breadth));
  for (std::size_t k = 0; k < count; ++k) {
    const StrongMove& m = ranked[k].move;
    const std::string after = HandAfter(rules, m, hand);
    // Holds only for an emptied hand; with letters left, the recursion below replaces it.
    double v = m.points + rules.bonusPoints;
    rest.clear();
    if (!after.empty()) {
      StrongBoard next = board;
      PlayOn(rules, m, next);
      v = m.points + TurnValue(next, after, depth - 1, breadth, line != nullptr ? &rest : nullptr);
    }
    // On a tie the earlier choice stays, so a move that merely equals stopping leaves the line
    // empty.
    if (v <= best) continue;
    best = v;
    if (line == nullptr) continue;
    line->assign(1, m);
    line->insert(line->end(), rest.begin(), rest.end());
  }
  return best;
}

int Evaluator::PlayGreedyTurn(StrongBoard& board, std::string& hand) const {
  int points = 0;
  std::vector<StrongMove> moves;
  while (!hand.empty()) {
    moves.clear();
    GenerateMoves(rules, board, hand, moves);
    const StrongMove* best = nullptr;
    double bestValue = leave.Value(hand);
    for (const StrongMove& m : moves) {
      const double v = StepValue(m, hand);
      if (v > bestValue) {
        bestValue = v;
        // Points into moves, so it is valid only until the next round clears them.
        best = &m;
      }
    }
    if (best == nullptr) break;
    points += best->points;
    hand = HandAfter(rules, *best, hand);
    PlayOn(rules, *best, board);
    if (hand.empty()) points += rules.bonusPoints;
  }
  return points;
}

}  // namespace zarvek
