// ClearDesk and the two conversions between the cells and ArrDesk.
#include "core/model/desk.h"

#include <algorithm>
#include <string>

#include "core/model/cp1251.h"
#include "core/model/hands.h"
#include "core/model/players.h"
#include "core/product.h"
#include "core/zarvek.h"

namespace zarvek {

// Builds, clears and converts the data of the desk. Bonus tables hold cell numbers from 1, while
// cells are indexed from 0, and BonusAt and BonusBoardOf bridge the two. A star's cell shows only
// "*"; its letter lives in a star slot, found through StarSlotOf, which both conversions between
// the cells and ArrDesk use. The slots must therefore be right before either conversion runs.
BonusTables StandardBonusTables() {
  return BonusTables{
      {4,   12,  37,  39,  46,  53,  60,  93,  97,  99,  103, 109,
       117, 123, 127, 129, 133, 166, 173, 180, 187, 189, 214, 222},
      {21, 25, 77, 89, 137, 149, 201, 205},
      {17, 29, 33, 43, 49, 57, 65, 71, 155, 161, 169, 177, 183, 193, 197, 209},
      {1, 8, 15, 106, 120, 211, 218, 225},
  };
}

namespace {
template <std::size_t N>
bool InTable(const std::array<int, N>& table, int index) {
  // Cell number 4 in a table matches index 3, the fourth cell of the top row.
  return std::any_of(table.begin(), table.end(), [index](int n) { return n - 1 == index; });
}

void ClearCell(Cell& cell) {
  cell = Cell{};
}

void ClearHand(Zarvek& z, Hand& hand) {
  for (int i = 1; i <= kHandSlots; ++i) {
    hand[i] = HandSlot{};
    DoEvents(z);
  }
}

std::string ArrDeskDump(const ArrDeskMatrix& arr) {
  std::string dump;
  for (int y = 1; y <= kDeskSize; ++y) {
    for (int x = 1; x <= kDeskSize; ++x) {
      // An empty entry adds one blank, but a new tile such as "A+" adds two characters, so the
      // columns of the dump can shift.
      dump += arr[x][y];
      if (arr[x][y].empty()) dump += ' ';
    }
    dump += "\r\n";
  }
  return dump;
}
}  // namespace

Bonus BonusAt(const BonusTables& t, int index) {
  if (InTable(t.BonusLetterX2, index)) return Bonus::LetterX2;
  if (InTable(t.BonusLetterX3, index)) return Bonus::LetterX3;
  if (InTable(t.BonusWordX2, index)) return Bonus::WordX2;
  if (InTable(t.BonusWordX3, index)) return Bonus::WordX3;
  return Bonus::None;
}

BonusBoard BonusBoardOf(const BonusTables& t) {
  // Value initialisation sets each cell to Bonus::None, the enumerator with the value 0.
  BonusBoard board{};
  // The last table first, so that an earlier one wins as in BonusAt.
  auto mark = [&board](const auto& table, Bonus kind) {
    for (const int n : table) {
      // Default-made BonusTables hold zeros, and a 0 would write to board[-1]; numbers outside
      // 1..225 are skipped.
      if (n >= 1 && n <= kCells) board[n - 1] = kind;
    }
  };
  mark(t.BonusWordX3, Bonus::WordX3);
  mark(t.BonusWordX2, Bonus::WordX2);
  mark(t.BonusLetterX3, Bonus::LetterX3);
  mark(t.BonusLetterX2, Bonus::LetterX2);
  return board;
}

int StarSlotOf(const DeskState& d, int cell) {
  // The slots keep the index as text, so cell 112 is sought as "112". A free slot holds "" and can
  // match no number.
  const std::string key = std::to_string(cell);
  for (int k = 0; k < kStars; ++k) {
    if (d.ArrOfStarCoordinates[k] == key) return k;
  }
  return -1;
}

int* PlayerScore(DeskState& d, int player) {
  if (player == 1) return &d.ScorePlayer1;
  if (player == 2) return &d.ScorePlayer2;
  return nullptr;
}

void ResetMoveExtent(DeskState& d) {
  d.FlagGorizontal = d.FlagVertical = false;
  d.FlagBeginSelect = false;
  d.BeginWordX = d.BeginWordY = d.EndWordX = d.EndWordY = 0;
  d.FinBeginWord = 1;
  d.FinEndWord = kDeskSize;
}

// ArrDesk is not written in this body. The next CreateArrDesk empties it, because a cleared cell
// is white with an empty caption.
void ClearDesk(Zarvek& z) {
  SelectPlayer(z, 0, 0);
  std::for_each(z.Label1.begin(), z.Label1.end(), ClearCell);
  ClearHand(z, z.letter1);
  ClearHand(z, z.letter2);
  UpdateEmptyLetters(z);
  z.ScorePlayer1 = 0;
  z.ScorePlayer2 = 0;
  z.lblComment.clear();
  z.lblWord.clear();
  // The cell and hand layout is fixed; the shell places them.
  FillLetterTables(z);
  z.bonus = StandardBonusTables();
  z.ArrOfStarValues = {};
  z.ArrOfStarCoordinates = {};
  z.FlagLetterInfoShown = true;
  z.FlagFirstMove = true;
  z.FlagMostFirstMove = true;
  ResetMoveExtent(z);
  z.FlagBeginChange = false;
  z.LettersOnDesk = 0;
  z.WordNumber = 1;
  z.ui.Refresh(View::All);
  ShowMessage(z, LowerCase1251(kProductName) + " " + kVersion, kVersionColour);
}

void CreateArrDesk(DeskState& z) {
  for (int y = 1; y <= kDeskSize; ++y) {
    for (int x = 1; x <= kDeskSize; ++x) {
      const int i = CellIndex(x, y);
      const Cell& cell = z.Label1[i];
      std::string& entry = z.ArrDesk[x][y];
      if (!cell.IsStar()) {
        // Cyan marks a tile of the current move, stored as "A+"; a white one is stored as "A". In
        // any other colour, as during a flash, the entry keeps its former text.
        if (cell.foreColor == kCyan) {
          entry = cell.caption + "+";
        } else if (cell.foreColor == kWhite) {
          entry = cell.caption;
        }
        continue;
      }
      const int k = StarSlotOf(z, i);
      if (k >= 0) entry = z.ArrOfStarValues[k] + (cell.foreColor == kCyan ? "+" : "");
    }
  }
  z.txtTemp = ArrDeskDump(z.ArrDesk);
}

void CreateDeskFromArrDesk(DeskState& d) {
  for (int y = 1; y <= kDeskSize; ++y) {
    for (int x = 1; x <= kDeskSize; ++x) {
      const int i = CellIndex(x, y);
      // The slot decides, not the entry: without its coordinate a star would come back as an
      // ordinary letter. Colours are left as they were.
      d.Label1[i].caption = StarSlotOf(d, i) >= 0 ? "*" : UpperCase1251(d.ArrDesk[x][y]);
    }
  }
}

void Disbl_EnablDragStarsInDesk(Zarvek& z, int flag) {
  for (Cell& cell : z.Label1) {
    // Any flag other than 0 locks the stars; cells without a star keep their setting.
    if (cell.IsStar()) cell.draggable = (flag == 0);
  }
  z.ui.Refresh(View::Desk);
}

}  // namespace zarvek
