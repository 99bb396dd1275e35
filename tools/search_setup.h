// Shared by the search tools: putting a saved position in place with the
// search's settings, and making mid-game positions by letting the computer
// play itself from a seed.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "core/computer/search.h"
#include "core/computer/search_fast.h"
#include "core/flow/language.h"
#include "core/flow/turns.h"
#include "core/model/heap.h"
#include "core/rules/dictionary.h"
#include "core/storage/save_game.h"
#include "core/zarvek.h"

namespace zarvek {

struct SetupSettings {
  std::string dict;
  int tactic = 3;
  int iq = 100;
  int minLen = 2;
  bool pureRule = false;
  bool retStars = true;
  bool literal = false;
};

// The saved game as loading leaves it, with the settings, and the dictionary
// read and packed as the game keeps it between moves.
inline void PutPosition(Zarvek& z, const SavedGame& game, const SetupSettings& s) {
  // Loading sets up the language, which asks for the size of the language's
  // own dictionary; where that path does not exist, the reading of DICT kept
  // from the last run would be dropped. The game keeps its reading between
  // moves, so the tool does too.
  DictionaryCache kept = z.dictCache;
  ApplySavedGame(z, game);
  z.dictCache = std::move(kept);
  z.DictPath = s.dict;
  z.PCTactic = s.tactic;
  z.PC_IQ = s.iq;
  z.WordLenLimit = s.minLen;
  z.FlagPCPureRule = s.pureRule;
  z.FlagPCRetStars = s.retStars;
  z.FlagPCUpdateDesk = false;
  z.PCLiteralSearch = s.literal;
  PackedDictionaryFor(z, DictionarySnapshot(z));
}

// The computer against itself on the English letters until `words` words
// lie on the desk; nullopt when the game ends before. The side to move next
// is drawn from the seed.
inline std::optional<SavedGame> SelfPlayPosition(Port& port, const std::string& dict,
                                                 std::uint32_t seed, int words) {
  Zarvek z(port, seed);
  InitEngLanguage(z);
  z.DictPath = dict;
  NewPCGame(z);
  int player = 1;
  for (int turns = 0; z.WordNumber - 1 < words; ++turns) {
    if (turns == 60 || IHaveNLetters(z, player) == 0) return std::nullopt;
    while (!PCMove(z, player).empty()) {
    }
    AutoPressNext(z);
    player = 3 - player;
  }
  std::mt19937 rng(seed);
  z.ActivePlayer = std::uniform_int_distribution<int>(1, 2)(rng);
  z.FlagGameMode = GameMode::OnePlayer;
  CreateArrDesk(z);
  return CaptureSavedGame(z);
}

}  // namespace zarvek
