// The 15 x 15 desk as plain data: cells, bonus tables, the ArrDesk snapshot,
// the star slots and the game-state variables of the current game and move.
#pragma once

#include <array>
#include <string>

#include "core/model/game_mode.h"
#include "core/types.h"

namespace zarvek {

inline constexpr int kDeskSize = 15;
inline constexpr int kCells = kDeskSize * kDeskSize;
inline constexpr int kCentre = 8;
inline constexpr int kCentreIndex = 112;
inline constexpr int kStars = 3;

constexpr int CellIndex(int x, int y) {
  return (y - 1) * kDeskSize + (x - 1);
}
constexpr int CellX(int index) {
  return index % kDeskSize + 1;
}
constexpr int CellY(int index) {
  return index / kDeskSize + 1;
}

enum class CellState { Empty, Old, New, Neither };

// One cell label of the desk. The state is read from the text colour, as the
// display encodes it: white is Old (or Empty when the caption is ""), cyan is
// New; any other colour appears only while a word flashes.
struct Cell {
  std::string caption;  // "", a capital letter or "*"
  Rgb foreColor = kWhite;
  Rgb backColor = kButtonFace;
  bool selected = false;  // opaque, bordered and raised by 30 twips
  bool draggable = false;

  CellState State() const {
    if (foreColor == kCyan) return CellState::New;
    if (foreColor != kWhite) return CellState::Neither;
    return caption.empty() ? CellState::Empty : CellState::Old;
  }
  bool IsStar() const { return caption == "*"; }
};

// Cell numbers (index + 1) of the bonus squares, in the order of the tables.
struct BonusTables {
  std::array<int, 24> BonusLetterX2{};
  std::array<int, 8> BonusLetterX3{};
  std::array<int, 16> BonusWordX2{};
  std::array<int, 8> BonusWordX3{};
};
BonusTables StandardBonusTables();

enum class Bonus { None, LetterX2, LetterX3, WordX2, WordX3 };
Bonus BonusAt(const BonusTables& tables, int index);
// The bonus of every cell by index, as BonusAt gives it: one table lookup
// instead of four linear searches, for code that asks of every cell.
using BonusBoard = std::array<Bonus, kCells>;
BonusBoard BonusBoardOf(const BonusTables& tables);

// ArrDesk(x, y) with x and y in 1..15; row and column 0 are unused.
using ArrDeskMatrix = std::array<std::array<std::string, kDeskSize + 1>, kDeskSize + 1>;

struct DeskState {
  std::array<Cell, kCells> Label1{};
  ArrDeskMatrix ArrDesk{};
  std::string txtTemp;  // debug dump of ArrDesk

  std::array<std::string, kStars> ArrOfStarValues{};
  std::array<std::string, kStars> ArrOfStarCoordinates{};  // cell index as text, "" when free

  BonusTables bonus = StandardBonusTables();

  GameMode FlagGameMode = GameMode::None;
  int ActivePlayer = 0;
  int ScorePlayer1 = 0;
  int ScorePlayer2 = 0;

  bool FlagFirstMove = true;
  bool FlagMostFirstMove = true;
  int LettersOnDesk = 0;
  int BeginWordX = 0;
  int BeginWordY = 0;
  int EndWordX = 0;
  int EndWordY = 0;
  bool FlagGorizontal = false;
  bool FlagVertical = false;
  int FinBeginWord = 1;
  int FinEndWord = 15;
  bool FlagBeginSelect = false;
  bool FlagFinStayWord = false;
  bool FlagBeginChange = false;
  int FlagEndGame = 0;
  bool FlagGameInAction = false;
  int FlagLearn = 0;
  int FlagEndDemo = 0;
  int xLetter = 0;
  int yLetter = 0;
  int WordNumber = 1;
  bool FlagLetterInfoShown = true;
};

// The star slot whose coordinate is this cell index, or -1.
int StarSlotOf(const DeskState& d, int cell);
// The score of player 1 or 2; nullptr for anyone else.
int* PlayerScore(DeskState& d, int player);
// Forgets where the current move lies: no direction, no selection, no word
// ends, the whole line as its extent. Each routine that closes a move calls
// it before its own extras.
void ResetMoveExtent(DeskState& d);

struct Zarvek;

// Resets board, hands, scores, letter tables, star slots and move state.
void ClearDesk(Zarvek& z);
// Rebuilds ArrDesk from the cells and writes the debug dump.
void CreateArrDesk(DeskState& z);
// Puts ArrDesk back on the cell captions (used when a game is loaded).
void CreateDeskFromArrDesk(DeskState& d);
// Star-drag switch: -1 makes every "*" cell not draggable, 0 draggable.
void Disbl_EnablDragStarsInDesk(Zarvek& z, int flag);

}  // namespace zarvek
