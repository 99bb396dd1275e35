/*
 * Turns a row or column of the desk into bytes and bit masks, so that spans can be tested with
 * shifts. BuildLine walks the cells once and then calls FindStarts, which needs the finished
 * occupancy mask. The result is a copy and goes stale when the desk changes.
 */
#include "core/computer/search_desk.h"

#include <algorithm>
#include <bit>
#include <string>

namespace zarvek {

namespace {

std::uint8_t Byte(const std::string& s) {
  return s.empty() ? 0 : static_cast<std::uint8_t>(s.front());
}

bool Occupied(const DeskState& desk, int x, int y) {
  // Neighbours beyond the edge count as empty, so BuildLine can ask about them for edge cells.
  return x >= 1 && x <= kDeskSize && y >= 1 && y <= kDeskSize && !desk.ArrDesk[x][y].empty();
}

int Factor(Bonus b, Bonus x2, Bonus x3) {
  return b == x2 ? 2 : b == x3 ? 3 : 1;
}

}  // namespace

// Bit s of `any` (`all`) grows to whether any (every) cell of the n cells
// from s holds a letter, one length at a time.
void FindStarts(FastLine& line) {
  std::uint32_t any = line.occ;
  std::uint32_t all = line.occ;
  for (int n = 2; n <= kDeskSize; ++n) {
    any |= line.occ >> (n - 1);
    all &= line.occ >> (n - 1);
    const std::uint32_t starts = (1u << (kDeskSize - n + 1)) - 1;
    // With one letter, at bit 3, length 2 keeps starts 2 and 3; a full span has no cell to fill.
    line.starts[n] = any & ~all & starts;
  }
}

FastLine BuildLine(const DeskState& desk, const BonusBoard& bonus, bool horizontal, int number,
                   const std::array<int, 256>& value) {
  FastLine line;
  line.horizontal = horizontal;
  line.number = number;
  for (int p = 0; p < kDeskSize; ++p) {
    const int x = horizontal ? p + 1 : number;
    const int y = horizontal ? number : p + 1;
    line.cell[p] = static_cast<std::uint8_t>(CellIndex(x, y));
    const Bonus b = bonus[line.cell[p]];
    line.letterFactor[p] = static_cast<std::uint8_t>(Factor(b, Bonus::LetterX2, Bonus::LetterX3));
    line.wordFactor[p] = static_cast<std::uint8_t>(Factor(b, Bonus::WordX2, Bonus::WordX3));
    const bool across = horizontal ? Occupied(desk, x, y - 1) || Occupied(desk, x, y + 1)
                                   : Occupied(desk, x - 1, y) || Occupied(desk, x + 1, y);
    if (across) line.side |= 1u << p;
    int points = 0;
    if (Occupied(desk, x, y)) {
      line.occ |= 1u << p;
      line.letter[p] = Byte(desk.ArrDesk[x][y]);
      line.caption[p] = Byte(desk.Label1[line.cell[p]].caption);
      // Valued by caption, so a star scores as "*", not as its letter.
      points = value[line.caption[p]];
    }
    // A running sum: the difference of two entries gives a span's desk points.
    line.deskPointsBefore[p + 1] = line.deskPointsBefore[p] + points;
  }
  FindStarts(line);
  return line;
}

}  // namespace zarvek
