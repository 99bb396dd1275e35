/*
 * Plays a match by letting threads draw game numbers from one shared counter. PlayMatch derives
 * each game's deal and seats from its number, plays it without the lock, then files the outcome
 * under that number. Progress reports cover complete pairs.
 */
#include "match_run.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace zarvek::match {

Outcome OutcomeOf(const GameResult& game, int seatOfA) {
  const SeatPlay& a = game.seats[seatOfA - 1];
  // The index 2 - seatOfA is the other seat: 1 when A has seat 1, 0 when A has seat 2.
  const SeatPlay& b = game.seats[2 - seatOfA];
  Outcome o;
  o.scoreA = a.score;
  o.scoreB = b.score;
  o.turnsA = a.turns;
  o.turnsB = b.turns;
  o.msA = a.ms;
  o.msB = b.ms;
  o.finished = game.finished;
  return o;
}

std::vector<Outcome> WholePairs(const std::vector<Outcome>& outcomes,
                                const std::vector<char>& played) {
  std::vector<Outcome> pairs;
  for (std::size_t g = 0; g + 1 < outcomes.size(); g += 2) {
    // A half-played pair is left out whole, because Summarise pairs outcomes by even and odd
    // position.
    if (!played[g] || !played[g + 1]) continue;
    pairs.push_back(outcomes[g]);
    pairs.push_back(outcomes[g + 1]);
  }
  return pairs;
}

void ForEachGame(int games, int threads, const std::function<void(int game)>& play) {
  std::atomic<int> next{0};
  auto work = [&] {
    for (int g = next++; g < games; g = next++) play(g);
  };
  std::vector<std::thread> pool;
  // Counting from 1 leaves a place for the calling thread: 8 threads for 2 games clamp to 2, so
  // one is started.
  for (int t = 1; t < std::clamp(threads, 1, std::max(1, games)); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

std::vector<Outcome> PlayMatch(const MatchWords& words, const MatchPlan& plan,
                               const Progress& progress) {
  std::vector<Outcome> outcomes(static_cast<std::size_t>(plan.games));
  std::vector<char> played(outcomes.size(), 0);
  std::mutex done;
  int count = 0;
  ForEachGame(plan.games, plan.threads, [&](int g) {
    const DealSeat deal = DealOf(plan.seed, g);
    std::array<Level, 2> seats = {plan.a, plan.b};
    if (deal.seatOfA == 2) std::swap(seats[0], seats[1]);
    const GameResult game = PlayGame(words, plan.rules, seats, deal.dealSeed);
    // Taken after the game, so games can overlap; held through progress, so reports come in order
    // of count.
    const std::lock_guard<std::mutex> lock(done);
    outcomes[static_cast<std::size_t>(g)] = OutcomeOf(game, deal.seatOfA);
    played[static_cast<std::size_t>(g)] = 1;
    ++count;
    if (progress && (count % 50 == 0 || count == plan.games)) {
      progress(count, WholePairs(outcomes, played));
    }
  });
  return outcomes;
}

}  // namespace zarvek::match
