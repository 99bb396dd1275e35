#include "core/computer/strongest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "core/computer/endgame.h"
#include "core/computer/search_fast.h"
#include "core/computer/strong_eval.h"
#include "core/model/alphabet.h"
#include "core/model/hands.h"

namespace zarvek {

namespace {

constexpr int kCandidates = 8;         // simulated at most
constexpr long kMinDeals = 10;         // deals each simulated candidate needs
constexpr int kStaticCandidates = 10;  // whose turn is searched on
constexpr int kTurnDepth = 3;          // steps of the turn searched on
constexpr int kTurnBreadth = 3;        // best steps searched at each
constexpr int kWideCandidates = 16;    // the same for the strongest level
constexpr int kWideDepth = 4;
constexpr double kExchangeBelow = 6;  // a full hand's best worth less: exchange
constexpr long kNodesPerMs = 1;       // the endgame search's node limit per millisecond

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::uint64_t HashOf(const StrongBoard& board, const std::string& a, const std::string& b,
                     const Position& p) {
  std::uint64_t h = 1469598103934665603ull;
  auto add = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (const std::uint8_t c : board.caption) add(c);
  for (const char c : a) add(static_cast<std::uint8_t>(c));
  add(0x100);
  for (const char c : b) add(static_cast<std::uint8_t>(c));
  add(static_cast<std::uint64_t>(p.ScorePlayer1) << 20 |
      static_cast<std::uint64_t>(p.ScorePlayer2));
  return h;
}

std::string TilesOf(const Position& p, int player) {
  std::string tiles;
  if (player != 1 && player != 2) return tiles;
  const Hand& hand = player == 1 ? p.letter1 : p.letter2;
  for (int j = 1; j <= kHandSlots; ++j) {
    if (hand[j].letter.size() == 1) tiles += hand[j].letter;
  }
  return tiles;
}

std::string HeapTiles(const Position& p, int language) {
  std::string tiles;
  const Alphabet* alphabet = BuiltInAlphabet(language);
  const std::span<const int> heap = HeapOfLanguage(p, language);
  if (alphabet == nullptr) return tiles;
  for (std::size_t k = 0; k < heap.size(); ++k) {
    const char c = k == 0 ? '*' : alphabet->LetterOfIndex(static_cast<int>(k));
    tiles.append(static_cast<std::size_t>(std::max(0, heap[k])), c);
  }
  return tiles;
}

std::vector<std::uint64_t> UsableItems(const PackedDictionary& pack, int minLength, int strength) {
  const std::uint8_t* length = pack.length.data();
  const TriedItems tried = SampleItems(minLength, strength, pack.length.size(),
                                       [length](std::size_t i) { return length[i]; });
  std::vector<std::uint64_t> bits(pack.itemBlocks, 0);
  for (const std::uint32_t i : tried.index) bits[i / 64] |= std::uint64_t{1} << (i % 64);
  return bits;
}

// One deal of the unseen tiles: a shuffle by the deal's own generator.
std::string Deal(std::string tiles, std::uint64_t seed) {
  std::uint64_t state = seed;
  for (std::size_t i = tiles.size(); i > 1; --i) {
    state = Mix(state);
    std::swap(tiles[i - 1], tiles[state % i]);
  }
  return tiles;
}

void Refill(std::string& hand, std::string& pool) {
  while (hand.size() < static_cast<std::size_t>(kHandSlots) && !pool.empty()) {
    hand += pool.back();
    pool.pop_back();
  }
}

int ThreadsOf(const StrongSettings& settings) {
  if (settings.threads > 0) return settings.threads;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// A candidate with the rest of its turn as planned: the turn draws nothing,
// so its plan is the same for every deal.
struct Plan {
  std::vector<StrongMove> steps;  // the candidate first
  double value = 0;               // points, bonus and leave of the whole turn
};

struct Simulation {
  const Evaluator& eval;
  const StrongBoard& board;
  const std::string& hand;
  const std::string& unseen;
  std::size_t otherCount;
  std::uint64_t seed;

  // What the other player's greedy turn makes after the plan, for one deal.
  double Play(const Plan& plan, int deal) const {
    std::string pool =
        Deal(unseen, Mix(seed ^ static_cast<std::uint64_t>(deal) * 0x2545F4914F6CDD1Dull));
    std::string other = pool.substr(0, std::min(otherCount, pool.size()));
    pool.erase(0, other.size());
    StrongBoard b = board;
    for (const StrongMove& m : plan.steps) PlayOn(eval.rules, m, b);
    Refill(other, pool);
    return eval.PlayGreedyTurn(b, other);
  }
};

class Clock {
 public:
  Clock() : start_(std::chrono::steady_clock::now()) {}
  double Ms() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// The bar shows the deals played, or the budget spent when the clock stops
// the simulation first; redrawn on the game's one-second ticks, as the scan's.
void DrawProgress(SearchHooks& hooks, std::size_t played, std::size_t total, const Clock& clock,
                  const StrongSettings& settings) {
  constexpr std::int64_t kSteps = 1000;
  double done = static_cast<double>(played) / static_cast<double>(total);
  if (settings.timeCap && settings.budgetMs > 0)
    done = std::max(done, clock.Ms() / static_cast<double>(settings.budgetMs));
  hooks.DrawBar(kSteps, static_cast<std::int64_t>(std::min(1.0, done) * kSteps));
  *hooks.ticksShown = *hooks.ticks;
}

// What the other player makes after each candidate in each of `deals` deals
// (by deal, then candidate), worked through by the threads in that order;
// the calling thread also yields. Only deals complete for every candidate
// are kept. False when stopped.
bool Simulate(const Simulation& sim, const std::vector<Plan>& candidates, int deals,
              const StrongSettings& settings, SearchHooks& hooks, std::vector<double>& replies,
              int* dealsDone) {
  const std::size_t n = candidates.size();
  const std::size_t total = n * static_cast<std::size_t>(deals);
  std::vector<double> results(total, 0);
  std::vector<std::atomic<bool>> done(total);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> quit{false};
  auto work = [&] {
    for (std::size_t k; !quit && (k = next++) < total;) {
      results[k] = sim.Play(candidates[k % n], static_cast<int>(k / n));
      done[k] = true;
    }
  };
  const int threads = ThreadsOf(settings);
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  const Clock clock;
  bool stopped = false;
  double lastYield = 0;
  for (std::size_t k; (k = next++) < total;) {
    results[k] = sim.Play(candidates[k % n], static_cast<int>(k / n));
    done[k] = true;
    if (clock.Ms() - lastYield >= 2) {
      lastYield = clock.Ms();
      hooks.Yield();
      if (!*hooks.inGame) stopped = true;
      if (*hooks.ticks != *hooks.ticksShown) DrawProgress(hooks, k, total, clock, settings);
      if (settings.timeCap && clock.Ms() > settings.budgetMs) quit = true;
      if (stopped) quit = true;
    }
    if (quit) break;
  }
  for (std::thread& w : workers) w.join();
  if (stopped) return false;
  std::size_t complete = 0;
  while (complete < total && done[complete]) ++complete;
  *dealsDone = static_cast<int>(complete / n);
  results.resize(static_cast<std::size_t>(*dealsDone) * n);
  replies = std::move(results);
  return true;
}

// How many of the best plans the simulations can judge: each gets at least
// kMinDeals deals. With fewer, the deals' noise outweighs what they tell
// (at 2 deals for 8 candidates the level lost strength against its own
// plan), so a small budget simulates fewer candidates, or none (0).
std::size_t CandidatesFor(long simulations, std::size_t plans) {
  const std::size_t fit = static_cast<std::size_t>(std::max<long>(0, simulations / kMinDeals));
  const std::size_t n = std::min({fit, plans, static_cast<std::size_t>(kCandidates)});
  return n >= 2 ? n : 0;
}

// The best moves by step value, the first few with their turns planned on,
// best first.
std::vector<Plan> PlanTurns(const Evaluator& eval, const StrongBoard& board,
                            const std::string& hand, const std::vector<StrongMove>& moves,
                            bool wide) {
  const auto want = static_cast<std::size_t>(wide ? kWideCandidates : kStaticCandidates);
  const std::vector<RankedMove> ranked = RankBySteps(eval, moves, hand, want + 1);
  const std::size_t looked = std::min(ranked.size(), want);
  std::vector<Plan> plans;
  std::vector<StrongMove> line;
  for (std::size_t k = 0; k < ranked.size(); ++k) {
    const StrongMove& m = ranked[k].move;
    Plan plan{{m}, ranked[k].value};
    const std::string rest = HandAfter(eval.rules, m, hand);
    if (k < looked && !rest.empty()) {
      StrongBoard next = board;
      PlayOn(eval.rules, m, next);
      plan.value = m.points +
                   eval.TurnValue(next, rest, wide ? kWideDepth : kTurnDepth, kTurnBreadth, &line);
      plan.steps.insert(plan.steps.end(), line.begin(), line.end());
    }
    plans.push_back(std::move(plan));
    if (k >= looked) break;  // one past the looked-at, for a fallback
  }
  std::stable_sort(plans.begin(), plans.end(),
                   [](const Plan& a, const Plan& b) { return a.value > b.value; });
  return plans;
}

// The candidate the deals prefer to the first (the best by the turn's own
// value): the one whose spread over it, deal by deal, is largest less one
// standard error of that mean, when that stays above nothing. A few deals
// are noise; they move the choice only by a clear margin.
std::size_t Preferred(const std::vector<Plan>& candidates, const std::vector<double>& replies,
                      int deals) {
  const std::size_t n = candidates.size();
  std::size_t pick = 0;
  double pickScore = 0;
  for (std::size_t k = 1; k < n && deals > 1; ++k) {
    double sum = 0;
    double squares = 0;
    for (int d = 0; d < deals; ++d) {
      const std::size_t row = static_cast<std::size_t>(d) * n;
      const double gain =
          candidates[k].value - candidates[0].value - replies[row + k] + replies[row];
      sum += gain;
      squares += gain * gain;
    }
    const double mean = sum / deals;
    const double variance = std::max(0.0, (squares - sum * mean) / (deals - 1));
    const double score = mean - std::sqrt(variance / deals);
    if (score > pickScore) {
      pickScore = score;
      pick = k;
    }
  }
  return pick;
}

}  // namespace

StrongChoice StrongestMove(const Position& position, int player, const SearchWords& words,
                           const StrongSettings& settings, SearchHooks& hooks) {
  StrongChoice choice;
  if (!words.pack || (player != 1 && player != 2)) return choice;
  StrongRules rules =
      RulesOf(position, words.pack, settings.pureRule, settings.anyPlace, settings.bonusPoints);
  rules.usable = UsableItems(*words.pack, settings.wordLenLimit, settings.strength);
  const Alphabet* alphabet = BuiltInAlphabet(settings.language);
  const LeaveTable fallback = alphabet != nullptr ? LeaveTable::Simple(*alphabet) : LeaveTable();
  const LeaveTable& leave = settings.leave ? *settings.leave : fallback;
  const Evaluator eval{rules, leave};

  const StrongBoard board = BoardOf(position);
  const std::string hand = TilesOf(position, player);
  const std::string other = TilesOf(position, 3 - player);
  const std::string heap = HeapTiles(position, settings.language);

  std::vector<StrongMove> moves;
  GenerateMoves(rules, board, hand, moves);
  hooks.Yield();
  if (!*hooks.inGame) {
    choice.stopped = true;
    return choice;
  }

  if (heap.empty() && settings.simulate && alphabet != nullptr) {
    EndgameState start{board,
                       {hand, other},
                       0,
                       hand.size() < static_cast<std::size_t>(kHandSlots),
                       position.FlagEndGame};
    const long limit = std::max<long>(50, kNodesPerMs * settings.budgetMs);
    if (const auto end = SearchEndgame(rules, start, limit); end && end->exact) {
      choice.exact = true;
      if (end->move) choice.move = ToMove(rules, board, *end->move);
      return choice;
    }
  }
  if (moves.empty()) {
    choice.exchange = hand.size() == static_cast<std::size_t>(kHandSlots);
    return choice;
  }

  const std::vector<Plan> plans = PlanTurns(eval, board, hand, moves, settings.simulate);
  const bool full = hand.size() == static_cast<std::size_t>(kHandSlots);
  if (full && plans.front().value < kExchangeBelow && heap.size() >= hand.size() &&
      position.FlagEndGame == 0) {
    choice.exchange = true;
    return choice;
  }
  if (!full && !heap.empty() && plans.front().value < leave.Value(hand)) return choice;

  std::size_t pick = 0;
  const long sims = static_cast<long>(settings.budgetMs) * kSimulationsPerMs * ThreadsOf(settings);
  const std::size_t simulated = CandidatesFor(sims, plans.size());
  if (settings.simulate && simulated > 0 && !heap.empty()) {
    const std::vector<Plan> candidates(plans.begin(),
                                       plans.begin() + static_cast<std::ptrdiff_t>(simulated));
    const int deals =
        static_cast<int>(std::max<long>(1, sims / static_cast<long>(candidates.size())));
    const std::string unseen = heap + other;
    const Simulation sim{eval,         board,
                         hand,         unseen,
                         other.size(), Mix(settings.seed ^ HashOf(board, hand, other, position))};
    std::vector<double> replies;
    int done = 0;
    if (!Simulate(sim, candidates, deals, settings, hooks, replies, &done)) {
      choice.stopped = true;
      return choice;
    }
    choice.candidates = static_cast<int>(candidates.size());
    choice.simulations = done * choice.candidates;
    pick = Preferred(candidates, replies, done);
  }
  choice.move = ToMove(rules, board, plans[pick].steps.front());
  return choice;
}

}  // namespace zarvek
