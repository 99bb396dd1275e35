// Game records in GCG, the plain-text exchange format of crossword tile
// games (version 1.2): "#" pragma lines, then one line per move,
//   >nick: RACK 8D WORD +12 45     across from row 8, column D
//   >nick: RACK D8 WORD +12 45     down from column D, row 8
//   >nick: RACK -XY +0 45          an exchange of X and Y
//   >nick: RACK - +0 45            a pass
// with a blank as "?" in racks and a star's letter in lower case in words.
// A star taken back from the desk has no move line in the format; it is the
// pragma "#zarvek-star-back nick RACK 8H E +1 46". Written: #character-encoding,
// #player1, #player2, #title, #description, #zarvek-language, and #rack1 and
// #rack2 for the hands as the record ends; read: those, any other pragma
// ignored. Texts here are code page 1251; the file is UTF-8.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/alphabet.h"
#include "core/model/game_record.h"

namespace zarvek {

struct GcgRecord {
  std::string player1;  // names, code page 1251
  std::string player2;
  int language = LanguageNumber(Language::English);  // a FlagSelLanguage value
  std::vector<RecordedTurn> turns;
  std::array<std::string, 2> racks;  // the hands as the record ends (#rack1, #rack2)
  std::vector<int> lines;            // read: the line of each turn

  bool operator==(const GcgRecord& o) const {
    return player1 == o.player1 && player2 == o.player2 && language == o.language &&
           turns == o.turns && racks == o.racks;
  }
};

struct GcgError {
  int line = 0;
  std::string why;
};

// The record file's text, UTF-8, lines ended by LF.
std::string WriteGcg(const GcgRecord& record);
// Reads and checks every line; nullopt with the first fault in `error`.
std::optional<GcgRecord> ReadGcg(std::string_view utf8, GcgError* error);

// The move lines alone, code page 1251, with the players' numbers as nicks:
// what the kept game holds of a game's record.
std::string WriteMoveLines(const std::vector<RecordedTurn>& turns);
std::optional<std::vector<RecordedTurn>> ReadMoveLines(std::string_view text, int language,
                                                       GcgError* error);

// "8D" across from row 8, column D; "D8" down.
std::string GcgPlace(bool vertical, int line, int begin);

}  // namespace zarvek
