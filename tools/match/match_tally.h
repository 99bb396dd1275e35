// The bookkeeping of a match: which deal and seat each game has, and the
// summary line. Games come in pairs, one deal played twice with the seats
// swapped, so a lucky deal counts for both levels alike; the pair is the
// independent unit, and the interval is taken over the pairs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarvek::match {

struct DealSeat {
  std::uint32_t dealSeed;
  int seatOfA;  // 1 moves first
};

// Game 2k and 2k + 1 share deal k; level A sits in seat 1, then in seat 2.
DealSeat DealOf(std::uint32_t matchSeed, int game);

// One game as level A saw it.
struct Outcome {
  int scoreA = 0;
  int scoreB = 0;
  int turnsA = 0;
  int turnsB = 0;
  double msA = 0;
  double msB = 0;
  bool finished = true;
};

struct Summary {
  int games = 0;
  int wins = 0;
  int draws = 0;
  int losses = 0;
  int unfinished = 0;
  double rate = 0;      // (wins + draws / 2) / games
  double interval = 0;  // half width of the 95 % interval of `rate`
  double spread = 0;    // mean of A's score less B's
  double msPerTurnA = 0;
  double msPerTurnB = 0;
};

// Half width of the 95 % interval of the mean of the pairs' scores (each the
// mean of its two games, 1 a win, 1/2 a draw), from their sample variance.
double Interval95(const std::vector<double>& pairScores);

// `outcomes` in game order, an even number of them.
Summary Summarise(const std::vector<Outcome>& outcomes);

// One line: games, wins, draws, losses, the win rate and its interval, the
// mean spread and each level's time per turn.
std::string SummaryLine(const Summary& s);

}  // namespace zarvek::match
