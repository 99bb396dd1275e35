// The turns of the game at this machine that can be taken back and played
// again, and where the game in progress is kept between runs.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "core/model/game_record.h"
#include "core/storage/game_stats.h"
#include "core/storage/save_game.h"

namespace zarvek {

// The game as a turn of a player at this machine begins: the saved-game
// value plus what the file does not hold (the pass count and the random
// generator, so that a turn played again draws the same tiles).
struct TurnStart {
  SavedGame game;
  int FlagEndGame = 0;
  std::mt19937 rng;
  std::vector<RecordedTurn> record;  // the game's turns so far

  bool operator==(const TurnStart&) const = default;
};

struct HistoryState {
  // Oldest first; the last one is the start of the turn being played.
  std::vector<TurnStart> pastTurns;
  // Turns taken back, the next to play again last.
  std::vector<TurnStart> takenBack;
  // The kept game in progress, apart from the one save slot; set at start-up
  // ("saves\kept.sav"), empty where nothing is kept.
  std::string KeptPath;
  // Statistics across games ("saves\stats.txt", set at start-up); the game
  // in place has been counted once it ended, so ending it again after a
  // take-back adds nothing.
  std::string StatsPath;
  GameStats stats;
  bool gameCounted = false;
};

}  // namespace zarvek
