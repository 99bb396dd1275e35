// Statistics across finished games, per player name and mode (one player
// against the computer, two players; the computer's name is a player of the
// first). A game adds to each seat's row: played, won, the score's total and
// best, the best turn (the points of one player's run of records between
// the other's) and the words that emptied the hand, which are the words that
// earned the all-letters bonus. Bonus words are found by laying the record
// on an empty desk: a word whose new tiles are the whole hand before it.
//
// The file is code page 1251 items in the sequential-file syntax, CR LF:
//   Zarvek statistics,1
//   players,<rows>
//   player,<mode>,<name>,<games>,<wins>,<total>,<best game>,<best turn>,<words>
//   word,<word>,<times>          (one per bonus word of the row above)
//   counted,<games>
//   game,<fingerprint>           (16 hex digits, the newest games counted)
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/game_record.h"

namespace zarvek {

struct PlayerStats {
  int mode = 1;      // 1 one player, 2 two players
  std::string name;  // code page 1251
  int games = 0;
  int wins = 0;
  long long totalScore = 0;
  int bestGame = 0;
  int bestTurn = 0;
  std::map<std::string, int> bonusWords;  // upper case

  bool operator==(const PlayerStats&) const = default;
};

struct GameStats {
  std::vector<PlayerStats> players;  // in the order first seen
  // Fingerprints of the newest games counted (their first turn start), so a
  // game continued in a later run and ended again is not counted twice.
  std::vector<std::uint64_t> counted;

  bool operator==(const GameStats&) const = default;
};

struct FinishedGame {
  int mode = 1;
  std::array<std::string, 2> names;
  std::array<int, 2> scores{};
  std::vector<RecordedTurn> record;
};

// The words of the player that emptied the hand, upper case, in play order.
std::vector<std::string> BonusWordsOf(const std::vector<RecordedTurn>& record, int player);
// The most points the player took in one turn.
int BestTurnOf(const std::vector<RecordedTurn>& record, int player);
void CountGame(GameStats& stats, const FinishedGame& game);
// Notes a game as counted; false when it was already.
bool NoteCounted(GameStats& stats, std::uint64_t fingerprint);
// FNV-1a, 64 bits.
std::uint64_t Fingerprint(std::string_view bytes);
// The row's bonus words, most frequent first (ties in word order), at most n.
std::vector<std::pair<std::string, int>> MostFrequentBonusWords(const PlayerStats& row,
                                                                std::size_t n);

std::string WriteGameStats(const GameStats& stats);
std::optional<GameStats> ParseGameStats(std::string_view bytes, std::string* error);

}  // namespace zarvek
