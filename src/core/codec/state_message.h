// "S": the whole game at a hand-over, so that the other machine continues
// exactly where this one stands. Fixed-width fields, then the word list:
//   1 "S"; 2 language 0..2; 3 active player 1..2; 4 FlagMostFirstMove 0/1;
//   5 FlagFirstMove 0/1; 6 FlagEndGame 0..4; 7..11 and 12..16 the scores;
//   17..20 WordNumber; 21..27 and 28..34 the hands' letters in slot order,
//   blank-padded; 35..259 the desk row by row as ArrDesk reads it (a blank
//   for an empty cell, a star as its letter); 260..271 three star slots of
//   a letter and a three-digit cell index (four blanks when free);
//   272..337 33 heap counts of two digits (the language's, then "00");
//   338..342 the word list's length; then the word list itself.
// Everything is read through the saved game's checks, so a state the file
// could not hold is refused whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/storage/save_game.h"

namespace zarvek {

inline constexpr std::size_t kStateHeader = 342;
inline constexpr std::size_t kStateWordsLimit = 60000;

// The fields of "S" beyond the saved game.
struct NetGameState {
  SavedGame game;
  bool FlagFirstMove = true;
  int FlagEndGame = 0;
};

// Whether header byte `at` (the kind letter being byte 0) can hold `c`.
bool StateHeaderFits(std::size_t at, char c);

// Names are not sent: each side keeps its own.
std::string EncodeState(const NetGameState& state);
// nullopt for a body that does not read or holds what a saved game cannot;
// the names come from `names` (this machine's).
std::optional<NetGameState> DecodeState(std::string_view body, const SavedGame& names,
                                        std::string* error);

}  // namespace zarvek
