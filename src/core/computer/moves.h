// Every legal move of a position for a hand, fast: the fast search's places
// (search_places.h) give, for all words at once, the starts where each word
// may go; each is checked exactly (desk letters, the hand with its stars,
// the crossword rule when it holds, the used words) and scored from the
// line's tables. A word's new letters come from the hand, each slot once, and
// its stars go to the first new cells of each letter the hand lacks, as the
// game's own search lays them. The strongest level plays over a compact
// board (StrongBoard) that copies cheaply, so that a simulation can play on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/computer/search_position.h"
#include "core/model/move.h"

namespace zarvek {

struct PackedDictionary;
struct Position;

// What stays the same through a search: the dictionary, the items it may
// use, the bonus squares, the letter values and the rules.
struct StrongRules {
  std::shared_ptr<const PackedDictionary> pack;
  std::vector<std::uint64_t> usable;  // by item: may be played (length, strength)
  std::array<std::uint8_t, kCells> letterFactor{};
  std::array<std::uint8_t, kCells> wordFactor{};
  std::array<int, 256> value{};  // points of each caption byte
  bool pureRule = false;         // FlagPCPureRule
  bool anyPlace = false;         // PCFirstMoveAnyPlace
  int bonusPoints = 15;
};

// The desk as letters (as ArrDesk reads, a star its letter) and captions
// ("*" for a star), 0 where empty, the first-move flag and the word list.
struct StrongBoard {
  std::array<std::uint8_t, kCells> letter{};
  std::array<std::uint8_t, kCells> caption{};
  bool firstMove = true;
  std::string words;  // as txtWords: each played word between blanks
  // Star slots free: a move lays no more stars than there are slots to
  // record their letters in (a saved game may hold more stars than slots).
  int freeStarSlots = kStars;
};

// One generated move: item of the dictionary, its line (rows 0..14, then
// columns) and start, the cells the hand fills and those of them that take
// a star (bit p = position p + 1), its points and hand tiles used.
struct StrongMove {
  std::uint32_t item = 0;
  std::uint8_t line = 0;
  std::uint8_t start = 0;
  std::uint8_t length = 0;
  std::uint32_t fresh = 0;
  std::uint32_t stars = 0;
  int points = 0;
  int tiles = 0;
};

StrongBoard BoardOf(const Position& position);
// The rules of a search; `usable` is filled by the caller.
StrongRules RulesOf(const Position& position, std::shared_ptr<const PackedDictionary> pack,
                    bool pureRule, bool anyPlace, int bonusPoints);

// Every legal move of `hand` (tiles: letters and '*') on the board,
// appended to `out` in a fixed order for a given board and hand.
void GenerateMoves(const StrongRules& rules, const StrongBoard& board, std::string_view hand,
                   std::vector<StrongMove>& out);

// The move's word, upper case as the dictionary holds it.
std::string_view WordOf(const StrongRules& rules, const StrongMove& m);
// The hand after the move: `hand` without the tiles it lays.
std::string HandAfter(const StrongRules& rules, const StrongMove& m, std::string_view hand);
// Lays the move on the board and lists its word as played.
void PlayOn(const StrongRules& rules, const StrongMove& m, StrongBoard& board);
// The move as the game lays it.
Move ToMove(const StrongRules& rules, const StrongBoard& board, const StrongMove& m);

}  // namespace zarvek
