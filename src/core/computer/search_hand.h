// Which words of the dictionary the hand may fill, cell by cell: sets by
// slot (see PackedDictionary) for each word length and position, made once
// when a search starts.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/computer/search_fast.h"

namespace zarvek {

class HandSets {
 public:
  // handMask: the mask bits of the hand's letters; stars: its blanks.
  HandSets(const PackedDictionary& pack, std::uint32_t handMask, int stars);

  // The words of n letters with a letter of the hand at position k.
  const std::uint64_t* At(int n, int k) const { return Row(at_, n, k); }
  // The words of n letters that have at most `stars` cells other than k
  // without a letter of the hand; k == n: of all their cells.
  const std::uint64_t* AllBut(int n, int k) const { return Row(allBut_, n, k); }
  // The 64-bit words of AllBut(n, k) that are not zero.
  const std::vector<std::uint32_t>& AllButWords(int n, int k) const {
    return allButWords_[n][static_cast<std::size_t>(k)];
  }

 private:
  using Rows = std::array<std::vector<std::uint64_t>, PackedDictionary::kMaxLength + 1>;
  const std::uint64_t* Row(const Rows& rows, int n, int k) const {
    return rows[n].data() + static_cast<std::size_t>(k) * pack_.wordCount[n];
  }
  void FindAt(int n, std::uint32_t handMask);
  void AddMisses(int n, int k, std::uint64_t* planes) const;
  void FindAllBut(int n);

  const PackedDictionary& pack_;
  int top_;  // the stars that count, at most a hand's
  Rows at_;
  Rows allBut_;
  std::array<std::vector<std::vector<std::uint32_t>>, PackedDictionary::kMaxLength + 1>
      allButWords_;
};

}  // namespace zarvek
