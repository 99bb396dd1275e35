// A match: its paired games spread over a pool of threads, each game on one
// thread from start to end, the outcomes kept in game order so that the
// summary does not depend on how many threads played.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "match_game.h"
#include "match_tally.h"

namespace zarvek::match {

struct MatchPlan {
  Level a;
  Level b;
  int games = 2;  // even: each deal twice
  std::uint32_t seed = 1;
  int threads = 1;
  MatchRules rules;
};

// Called from the playing threads, one at a time, after each game with the
// number of games done and the outcomes of the whole pairs played so far,
// every 50th game and after the last.
using Progress = std::function<void(int done, const std::vector<Outcome>& pairsSoFar)>;

// The games of the pairs of which both games are played.
std::vector<Outcome> WholePairs(const std::vector<Outcome>& outcomes,
                                const std::vector<char>& played);

// Runs `play`(g) for g = 0 .. games - 1 on `threads` threads, each call on
// one thread; `play` keeps its own results by g.
void ForEachGame(int games, int threads, const std::function<void(int game)>& play);

// The outcome of game g as level A saw it.
Outcome OutcomeOf(const GameResult& game, int seatOfA);

std::vector<Outcome> PlayMatch(const MatchWords& words, const MatchPlan& plan,
                               const Progress& progress = {});

}  // namespace zarvek::match
