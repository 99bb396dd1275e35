// The strongest level, the fifth tactic (PCTactic 4): of every legal move
// (moves.h) it plays the one worth most, where a move is worth its points,
// the rest of the turn it leaves (a turn goes on while the hand lays words,
// and an emptied hand earns BonusPoints) and what the letters kept are worth
// (leave.h). Then:
// - the strongest level searches the turn wider and deeper than the static
//   one (the turn draws nothing, so its plan is exact play, not a guess);
// - with simulation, the best candidates, each with its planned turn, are
//   played on against many random deals of the tiles the player cannot see
//   (the heap and the other hand): the refill and the other player's greedy
//   turn. Each candidate simulated gets at least ten deals, so a small
//   budget simulates fewer of them, or none. A candidate replaces the plan's
//   best only when its spread over it,
//   deal by deal, stays above nothing by one standard error, so that a few
//   deals (a small budget) cannot make the choice worse than noise. The deals
//   are the same for every candidate (common random numbers), and their
//   number is a fixed function of the settings (budget x rate x threads),
//   never of the clock, so a seeded game replays exactly however the threads
//   run: each (candidate, deal) has its own generator from the seed and the
//   position, and results are read in a fixed order;
// - once the heap is empty both hands are known, and an alpha-beta search
//   over the words of both players to the game's end decides, when it
//   completes within its node limit;
// - with the hand full and nothing better than an exchange is worth, it
//   declines, and the full turn exchanges.
// Worker threads run inside the call; the hooks (yields, bar) are called
// from the calling thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/computer/search.h"
#include "core/model/alphabet.h"

namespace zarvek {

class LeaveTable;

struct StrongSettings {
  // FlagSelLanguage: the heap the unseen tiles are read from
  int language = LanguageNumber(Language::English);
  int bonusPoints = 15;    // BonusPoints
  int wordLenLimit = 2;    // WordLenLimit
  bool pureRule = false;   // FlagPCPureRule
  bool anyPlace = false;   // PCFirstMoveAnyPlace
  int budgetMs = 1500;     // time a move, spent as simulations at a fixed rate
  int threads = 0;         // worker threads; 0: every core
  std::uint64_t seed = 0;  // with the position, the simulation's deals
  bool simulate = true;    // false: the static level (leave values, no simulation)
  int strength = 100;      // percent of the dictionary used, as PC_IQ
  bool timeCap = true;     // stop simulating at the budget (a busy machine); off: exact replay
  std::shared_ptr<const LeaveTable> leave;  // null: the built-in rule of the language
};

struct StrongChoice {
  std::optional<Move> move;  // the word to lay, or none
  bool exchange = false;     // none, with a full hand: exchange it (else pass or end the turn)
  bool stopped = false;      // the user left the game
  bool exact = false;        // the endgame search completed
  int candidates = 0;        // simulated
  int simulations = 0;       // deals played in all
};

// The simulation rate the budget is turned into, per millisecond and thread.
inline constexpr int kSimulationsPerMs = 2;

// The strongest level's choice for `player` (1 or 2) on the position.
// `words.pack` must be set (the packed dictionary).
StrongChoice StrongestMove(const Position& position, int player, const SearchWords& words,
                           const StrongSettings& settings, SearchHooks& hooks);

// The game's settings as the strongest level reads them.
StrongSettings StrongSettingsOf(Zarvek& z);

}  // namespace zarvek
