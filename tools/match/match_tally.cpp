/*
 * Maps game numbers to deals and seats, and condenses outcomes into totals and a line of text.
 * Summarise scores each game, folds neighbours into pair scores and passes those to Interval95.
 * Pairing rests on list position alone, so outcomes must arrive in game order.
 */
#include "match_tally.h"

#include <cmath>
#include <cstdio>

namespace zarvek::match {

namespace {

// SplitMix64's finaliser: neighbouring deals get unrelated seeds.
std::uint32_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((x ^ (x >> 31)) >> 32);
}

double Score(const Outcome& o) {
  if (o.scoreA > o.scoreB) return 1;
  if (o.scoreA < o.scoreB) return 0;
  return 0.5;
}

}  // namespace

DealSeat DealOf(std::uint32_t matchSeed, int game) {
  const std::uint64_t deal = static_cast<std::uint64_t>(game / 2);
  // Seed and deal fill separate halves of the input, so no two combinations collide before mixing.
  // Game 7 is deal 3 with A in seat 2.
  return {Mix((static_cast<std::uint64_t>(matchSeed) << 32) | deal), game % 2 == 0 ? 1 : 2};
}

double Interval95(const std::vector<double>& pairScores) {
  const double n = static_cast<double>(pairScores.size());
  // One pair has no sample variance (n - 1 is 0), so 0 here means unknown, not exact.
  if (n < 2) return 0;
  double mean = 0;
  for (const double s : pairScores) mean += s / n;
  double squares = 0;
  for (const double s : pairScores) squares += (s - mean) * (s - mean);
  // Pair scores 1 and 0.5 have mean 0.75 and squares 0.125, giving 1.96 * sqrt(0.0625) = 0.49.
  return 1.96 * std::sqrt(squares / (n - 1) / n);
}

Summary Summarise(const std::vector<Outcome>& outcomes) {
  Summary s;
  s.games = static_cast<int>(outcomes.size());
  std::vector<double> pairs;
  double points = 0;
  double spread = 0;
  double msA = 0;
  double msB = 0;
  long turnsA = 0;
  long turnsB = 0;
  for (std::size_t g = 0; g < outcomes.size(); ++g) {
    const Outcome& o = outcomes[g];
    const double score = Score(o);
    s.wins += score == 1 ? 1 : 0;
    s.draws += score == 0.5 ? 1 : 0;
    s.losses += score == 0 ? 1 : 0;
    s.unfinished += o.finished ? 0 : 1;
    points += score;
    // The even game opens the pair's entry and the odd one completes it: a win then a draw gives
    // 0.5 + 0.25 = 0.75.
    if (g % 2 == 0) pairs.push_back(score / 2);
    if (g % 2 == 1) pairs.back() += score / 2;
    spread += o.scoreA - o.scoreB;
    msA += o.msA;
    msB += o.msB;
    turnsA += o.turnsA;
    turnsB += o.turnsB;
  }
  // With no games the zero defaults stand, and the divisions below are avoided.
  if (s.games == 0) return s;
  s.rate = points / s.games;
  s.interval = Interval95(pairs);
  s.spread = spread / s.games;
  s.msPerTurnA = turnsA > 0 ? msA / static_cast<double>(turnsA) : 0;
  s.msPerTurnB = turnsB > 0 ? msB / static_cast<double>(turnsB) : 0;
  return s;
}

std::string SummaryLine(const Summary& s) {
  char line[256];
  std::snprintf(line, sizeof line,
                "games %d: wins %d draws %d losses %d, win %.1f%% \u00b1%.1f, spread %+.1f, "
                "ms/move a %.2f b %.2f",
                s.games, s.wins, s.draws, s.losses, 100 * s.rate, 100 * s.interval, s.spread,
                s.msPerTurnA, s.msPerTurnB);
  std::string text = line;
  if (s.unfinished > 0) text += ", unfinished " + std::to_string(s.unfinished);
  return text;
}

}  // namespace zarvek::match
