// Which words of the dictionary the hand may fill, cell by cell: sets by
// slot (see PackedDictionary) for each word length and position, made when a
// search first asks for them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/computer/search_fast.h"

namespace zarvek {

class HandSets {
 public:
  HandSets() = default;
  // handMask: the mask bits of the hand's letters; stars: its blanks.
  HandSets(const PackedDictionary& pack, std::uint32_t handMask, int stars) {
    Reset(pack, handMask, stars);
  }
  // For another hand or dictionary, keeping the rows' buffers.
  void Reset(const PackedDictionary& pack, std::uint32_t handMask, int stars);

  // The words of n letters with a letter of the hand at position k.
  const std::uint64_t* At(int n, int k) {
    Row& row = at_[n][k];
    if (!row.made) MakeAt(n, k, row);
    return row.bits.data();
  }
  // The words of n letters that have at most `stars` cells other than k
  // without a letter of the hand; k == n: of all their cells.
  const std::uint64_t* AllBut(int n, int k) { return AllButRow(n, k).bits.data(); }
  // The blocks of AllBut(n, k) that are not zero.
  const std::vector<std::uint32_t>& AllButBlocks(int n, int k) { return AllButRow(n, k).blocks; }

 private:
  struct Row {
    bool made = false;
    std::vector<std::uint64_t> bits;
    std::vector<std::uint32_t> blocks;
  };
  static constexpr int kMax = PackedDictionary::kMaxLength;
  void MakeAt(int n, int k, Row& row) const;
  const std::uint64_t* Misses(int n);
  const Row& AllButRow(int n, int k);

  const PackedDictionary* pack_ = nullptr;
  std::uint32_t handMask_ = 0;
  int top_ = 0;  // the stars that count, at most a hand's
  // By length: bit-sliced counts of the cells of the whole word without a
  // letter of the hand, planes 0..top_ + 1; plane t holds the slots with
  // more than t of them.
  std::array<std::vector<std::uint64_t>, kMax + 1> misses_;
  std::array<bool, kMax + 1> missesMade_{};
  std::array<std::array<Row, kMax + 1>, kMax + 1> at_;
  std::array<std::array<Row, kMax + 1>, kMax + 1> allBut_;
};

}  // namespace zarvek
