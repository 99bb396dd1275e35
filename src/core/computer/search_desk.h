// The desk as the fast search reads it: each row and column as bytes and
// bit masks, built once when a search starts.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/desk.h"

namespace zarvek {

constexpr int kLines = 2 * kDeskSize;  // rows 1..15, then columns 1..15
constexpr int kCentreRow = kCentre - 1;
constexpr int kCentreColumn = kDeskSize + kCentre - 1;

// Set bits; the portable build has no popcount instruction, and the library
// call it falls back to is slow in the search's inner loops.
inline int Bits(std::uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// One row or column of the desk (bit p = position p + 1).
struct FastLine {
  std::uint32_t occ = 0;   // cells holding a letter
  std::uint32_t side = 0;  // cells with a letter beside them across the line
  int number = 0;          // the row y or the column x
  bool horizontal = true;
  std::array<std::uint8_t, kDeskSize> letter{};   // as ArrDesk reads (a star: its letter)
  std::array<std::uint8_t, kDeskSize> caption{};  // as the cell shows ("*" for a star)
  std::array<std::uint8_t, kDeskSize> cell{};     // cell index
  // By word length: starts whose span holds a letter, and an empty cell.
  std::array<std::uint32_t, kDeskSize + 1> starts{};
  // Points of the desk letters before position p, and each cell's bonuses.
  std::array<int, kDeskSize + 1> deskPointsBefore{};
  std::array<std::uint8_t, kDeskSize> letterFactor{};
  std::array<std::uint8_t, kDeskSize> wordFactor{};
};

// Fills `starts` from `occ`.
void FindStarts(FastLine& line);

// Row `number` (horizontal) or column `number` from ArrDesk, the captions
// and the bonus squares (`bonus`, BonusBoardOf the desk's tables); `value`
// gives the points of each caption byte.
FastLine BuildLine(const DeskState& desk, const BonusBoard& bonus, bool horizontal, int number,
                   const std::array<int, 256>& value);

}  // namespace zarvek
