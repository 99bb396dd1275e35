// One move as a value: the word, where it lies (direction, line, span), the
// captions it lays (a star as "*") and its points. The computer's search
// returns one, laying a word reads one, and a position applies and undoes it.
#pragma once

#include <string>
#include <vector>

#include "core/model/desk.h"

namespace zarvek {

struct Move {
  std::string word;       // upper case, as the dictionary holds it
  bool vertical = false;  // along a column; else along a row
  int line = 0;           // the row (horizontal) or column, 1..15
  int begin = 0;          // first and last position along the line, 1..15
  int end = 0;
  std::string captions;  // one per cell of the span: the desk's letter, the hand's, or "*"
  int points = 0;

  bool operator==(const Move&) const = default;

  // The cell index of position p along the move's line.
  int CellAt(int p) const { return vertical ? CellIndex(line, p) : CellIndex(p, line); }
  // The cells of the span, first to last.
  std::vector<int> Cells() const {
    std::vector<int> cells;
    for (int p = begin; p <= end; ++p) cells.push_back(CellAt(p));
    return cells;
  }
};

}  // namespace zarvek
