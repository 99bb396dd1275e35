// The record of the game's turns, as the game plays them: every word with
// its place, every exchange, pass and star taken back, each with the hand
// it was played from. It is what a game record file (GCG) writes and what
// reading one replays.
#pragma once

#include <string>
#include <vector>

#include "core/model/position.h"

namespace zarvek {

struct Zarvek;

struct RecordedTurn {
  enum class Kind { Word, Exchange, Pass, StarBack };
  Kind kind = Kind::Pass;
  int player = 1;
  std::string rack;  // the hand before, capital letters and "*", code page 1251
  // Word: where it lies and its letters along the span, a star's letter in
  // lower case. StarBack: the star's cell (begin on line) and its letter.
  bool vertical = false;
  int line = 0;   // the row (across) or the column (down), 1..15
  int begin = 0;  // the first cell along the line, 1..15
  std::string word;
  std::string exchanged;  // Exchange: the tiles given back
  int points = 0;         // with the all-letters bonus

  bool operator==(const RecordedTurn&) const = default;
};

struct GameRecordState {
  std::vector<RecordedTurn> record;
  std::size_t turnRecordStart = 0;  // where the turn being played began in it
};

// The hand of player 1 or 2 as a record writes it.
std::string RackOf(const HandState& h, int player);
// A word laid along a line from `begin` to `end` with `letters` (upper
// case): its letters as a record writes them (a star's in lower case) and
// the hand it came from (the hand now and the move's new tiles on the desk).
RecordedTurn WordTurn(const Position& pos, int player, bool vertical, int line, int begin, int end,
                      const std::string& letters);
// A star taken back from `cell` for `letter` from the player's hand, as it is
// before the swap.
RecordedTurn StarBackTurn(const HandState& h, int player, int cell, const std::string& letter);
// Appends a turn; a game that records nothing (demo, learn mode) drops it.
void RecordTurn(Zarvek& z, RecordedTurn turn);
// The all-letters bonus belongs to the word that emptied the hand.
void RecordBonus(GameRecordState& r, int player, int points);
// Closes a player's turn: a turn in which the player did nothing is a pass.
void RecordPassUnlessMoved(Zarvek& z, int player, std::size_t turnStart);

}  // namespace zarvek
