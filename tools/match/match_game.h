// One game of a match: a seeded deal played to its end between two computer
// levels, each seat's turn being the computer's whole turn of the window
// (PCFullMove: words while the search finds one, the points limit, the pass
// count, the exchange of a full hand, the end for an empty hand), with no
// window, sound or pause.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/computer/pc_state.h"
#include "core/rules/dictionary_cache.h"
#include "match_level.h"

namespace zarvek {
struct Zarvek;
}

namespace zarvek::match {

struct MatchRules {
  bool russian = false;
  std::string dict;  // the word list
  int pointsLimit = 0;
  int budgetMs = 100;  // a move of the strongest and static levels
  std::string leaves;  // their leave table; empty: the one beside the word list
};

// The word list read and packed, and the leave table read, once, for every
// game of the match to share.
struct MatchWords {
  DictionaryCache dictCache;
  ComputerState computer;  // with the leave table read
  std::string leaveNote;   // why the built-in leave rule plays, if it does
};

// Empty when the word list cannot be read (`error` says why).
std::shared_ptr<const MatchWords> PrepareWords(const MatchRules& rules, std::string* error);

struct SeatPlay {
  int score = 0;
  int turns = 0;
  double ms = 0;  // wall time of the seat's turns
  std::string firstRack;
};

struct GameResult {
  std::array<SeatPlay, 2> seats;  // seat 1 moves first
  bool finished = true;           // false: stopped at the turn limit
};

// Told of each turn, before and after it (tools that learn from self-play).
class TurnWatch {
 public:
  virtual ~TurnWatch() = default;
  virtual void Before(const Zarvek& z, int player) = 0;
  virtual void After(const Zarvek& z, int player) = 0;
};

// Seat 1 moves first; the deal (the heap's order and both first hands) comes
// from `dealSeed`.
GameResult PlayGame(const MatchWords& words, const MatchRules& rules,
                    const std::array<Level, 2>& seats, std::uint32_t dealSeed,
                    TurnWatch* watch = nullptr);

}  // namespace zarvek::match
