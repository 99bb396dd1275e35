#include "core/computer/endgame.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace zarvek {

namespace {

constexpr int kInfinity = std::numeric_limits<int>::max() / 2;
constexpr int kPassesToEnd = 4;

// A step of the mover: a word (the next state and its points to the mover) or
// the end of the turn. `over` when the game ends with it.
struct Step {
  EndgameState next;
  int points = 0;  // to the mover, bonus included
  bool over = false;
};

// The turn passes to the other player; the game is over when the turn was a
// fourth pass in a row or the other must move with an empty hand.
bool EndTurn(EndgameState& s) {
  s.passes = s.laid ? 0 : s.passes + 1;
  s.laid = false;
  s.mover = 1 - s.mover;
  return s.passes >= kPassesToEnd || s.hand[s.mover].empty();
}

Step WordStep(const StrongRules& rules, const EndgameState& s, const StrongMove& m) {
  Step step{s, m.points, false};
  std::string& hand = step.next.hand[s.mover];
  hand = HandAfter(rules, m, hand);
  PlayOn(rules, m, step.next.board);
  step.next.laid = true;
  if (hand.empty()) {
    step.points += rules.bonusPoints;
    step.over = EndTurn(step.next);
  }
  return step;
}

Step StopStep(const EndgameState& s) {
  Step step{s, 0, false};
  step.over = EndTurn(step.next);
  return step;
}

std::vector<StrongMove> MovesOf(const StrongRules& rules, const EndgameState& s) {
  std::vector<StrongMove> moves;
  GenerateMoves(rules, s.board, s.hand[s.mover], moves);
  std::stable_sort(moves.begin(), moves.end(),
                   [](const StrongMove& a, const StrongMove& b) { return a.points > b.points; });
  return moves;
}

class AlphaBeta {
 public:
  AlphaBeta(const StrongRules& rules, long limit) : rules_(rules), limit_(limit) {}
  // The spread to the end from the searching player's side, or nullopt when
  // the node limit ran out.
  std::optional<int> Value(const EndgameState& s, int depth, int alpha, int beta,
                           std::optional<StrongMove>* best);
  long nodes = 0;
  bool cut = false;  // a position was valued before the end

 private:
  std::optional<int> ValueOf(const Step& step, int mover, int depth, int alpha, int beta);
  const StrongRules& rules_;
  long limit_;
};

std::optional<int> AlphaBeta::ValueOf(const Step& step, int mover, int depth, int alpha, int beta) {
  const int sign = mover == 0 ? 1 : -1;
  if (step.over) return sign * step.points;
  const auto rest =
      Value(step.next, depth - 1, alpha - sign * step.points, beta - sign * step.points, nullptr);
  if (!rest) return std::nullopt;
  return sign * step.points + *rest;
}

std::optional<int> AlphaBeta::Value(const EndgameState& s, int depth, int alpha, int beta,
                                    std::optional<StrongMove>* best) {
  if (depth == 0) {
    cut = true;
    return 0;
  }
  if (++nodes > limit_) return std::nullopt;
  const bool maximise = s.mover == 0;
  const std::vector<StrongMove> moves = MovesOf(rules_, s);
  int value = maximise ? -kInfinity : kInfinity;
  auto consider = [&](const Step& step, const std::optional<StrongMove>& first) -> bool {
    const auto v = ValueOf(step, s.mover, depth, alpha, beta);
    if (!v) return false;
    if (maximise ? *v > value : *v < value) {
      value = *v;
      if (best != nullptr) *best = first;
    }
    if (maximise) alpha = std::max(alpha, value);
    if (!maximise) beta = std::min(beta, value);
    return true;
  };
  for (const StrongMove& m : moves) {
    if (!consider(WordStep(rules_, s, m), m)) return std::nullopt;
    if (alpha >= beta) return value;
  }
  if (!consider(StopStep(s), std::nullopt)) return std::nullopt;
  return value;
}

int Exhaust(const StrongRules& rules, const EndgameState& s) {
  const int sign = s.mover == 0 ? 1 : -1;
  auto valueOf = [&](const Step& step) {
    return sign * step.points + (step.over ? 0 : Exhaust(rules, step.next));
  };
  int best = valueOf(StopStep(s));
  std::vector<StrongMove> moves;
  GenerateMoves(rules, s.board, s.hand[s.mover], moves);
  for (const StrongMove& m : moves) {
    const int v = valueOf(WordStep(rules, s, m));
    best = s.mover == 0 ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

}  // namespace

std::optional<EndgameResult> SearchEndgame(const StrongRules& rules, const EndgameState& start,
                                           long nodeLimit) {
  std::optional<EndgameResult> result;
  long used = 0;
  for (int depth = 1; depth <= 64; ++depth) {
    AlphaBeta search(rules, nodeLimit - used);
    std::optional<StrongMove> best;
    const auto value = search.Value(start, depth, -kInfinity, kInfinity, &best);
    used += search.nodes;
    if (!value) break;
    result = EndgameResult{best, *value, !search.cut, used};
    if (!search.cut) break;
  }
  return result;
}

int EndgameByExhaustion(const StrongRules& rules, const EndgameState& state) {
  return Exhaust(rules, state);
}

}  // namespace zarvek
