// Shared by the search tools: putting a saved position in place with the
// search's settings, and making positions by letting the computer play
// itself from a seed.
#pragma once

#include <algorithm>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/computer/search.h"
#include "core/computer/search_fast.h"
#include "core/flow/language.h"
#include "core/flow/turns.h"
#include "core/model/alphabet.h"
#include "core/model/heap.h"
#include "core/move/laying.h"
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

// What a self-played position is to be: the language and its dictionary,
// how far the game goes, and how many slots of the side to move become stars.
struct SelfPlay {
  std::string dict;
  bool russian = false;
  // Stop once `words` words lie on the desk; or, at the end of the game, once
  // the heap is empty and `turnsAfterHeap` more turns have been played.
  bool end = false;
  int words = 10;
  int turnsAfterHeap = 0;
  int stars = 0;
};

// The heap of the language in play, by letter index (0 the star).
inline std::span<int> HeapInPlay(Zarvek& z) {
  if (IsLanguage(z.FlagSelLanguage, Language::Russian)) return z.HeapRus;
  return z.HeapEng;
}

// Up to `stars` slots of the player's hand, drawn from the seed, hold stars
// after it: their letters go back to the heap or to the other hand, whichever
// gave the star; the game keeps its own number of stars.
inline void GiveStars(Zarvek& z, int player, int stars, std::mt19937& rng) {
  Hand& hand = HandOf(z, player);
  Hand& other = HandOf(z, 3 - player);
  std::vector<int> filled;
  for (int j = 1; j <= kHandSlots; ++j) {
    if (!hand[j].letter.empty() && hand[j].letter != "*") filled.push_back(j);
  }
  std::shuffle(filled.begin(), filled.end(), rng);
  const std::span<int> heap = HeapInPlay(z);
  for (std::size_t k = 0; k < filled.size() && static_cast<int>(k) < stars; ++k) {
    HandSlot& slot = hand[filled[k]];
    const auto star = std::find_if(other.begin() + 1, other.end(),
                                   [](const HandSlot& s) { return s.letter == "*"; });
    if (heap[0] > 0) {
      PutLetter(z, slot.letter);
      --heap[0];
    } else if (star != other.end()) {
      std::swap(star->letter, slot.letter);
      std::swap(star->value, slot.value);
      continue;
    } else {
      return;
    }
    slot.letter.assign(1, '*');
    slot.value = ValueOfLetter(z, "*", false);
  }
}

inline bool HeapEmpty(Zarvek& z) {
  const std::span<int> heap = HeapInPlay(z);
  return std::all_of(heap.begin(), heap.end(), [](int n) { return n <= 0; });
}

// The computer against itself from a seeded deal until the position `play`
// asks for; nullopt when the game ends before. The side to move next is
// drawn from the seed.
inline std::optional<SavedGame> SelfPlayPosition(Port& port, const SelfPlay& play,
                                                 std::uint32_t seed) {
  Zarvek z(port, seed);
  z.FlagSelLanguage = play.russian ? 1 : 0;
  InitLanguage(z);
  z.DictPath = play.dict;
  NewPCGame(z);
  int player = 1;
  int afterHeap = -1;  // turns played since the heap ran out
  auto reached = [&] {
    if (!play.end) return z.WordNumber - 1 >= play.words;
    if (afterHeap < 0 && HeapEmpty(z)) afterHeap = 0;
    return afterHeap >= play.turnsAfterHeap;
  };
  for (int turns = 0; !reached(); ++turns) {
    if (turns == 120 || IHaveNLetters(z, player) == 0) return std::nullopt;
    while (!PCMove(z, player).empty()) {
    }
    AutoPressNext(z);
    player = 3 - player;
    if (afterHeap >= 0) ++afterHeap;
  }
  std::mt19937 rng(seed);
  z.ActivePlayer = std::uniform_int_distribution<int>(1, 2)(rng);
  if (IHaveNLetters(z, z.ActivePlayer) == 0) return std::nullopt;
  GiveStars(z, z.ActivePlayer, play.stars, rng);
  z.FlagGameMode = GameMode::OnePlayer;
  CreateArrDesk(z);
  return CaptureSavedGame(z, z);
}

// The computer against itself on the English letters until `words` words
// lie on the desk.
inline std::optional<SavedGame> SelfPlayPosition(Port& port, const std::string& dict,
                                                 std::uint32_t seed, int words) {
  SelfPlay play;
  play.dict = dict;
  play.words = words;
  return SelfPlayPosition(port, play, seed);
}

}  // namespace zarvek
