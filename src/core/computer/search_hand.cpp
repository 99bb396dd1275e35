/*
 * Answers, with one bit per word slot, which words of a length the hand can fill. Letter sets of
 * the packed dictionary are joined into a row per position, those rows are tallied into miss
 * counts per word, and the counts give the all-but-one-cell rows. Reset has to come first, as it
 * supplies the dictionary and marks earlier results stale.
 */
#include "core/computer/search_hand.h"

#include <algorithm>
#include <bit>

#include "core/model/hands.h"

namespace zarvek {

void HandSets::Reset(const PackedDictionary& pack, std::uint32_t handMask, int stars) {
  pack_ = &pack;
  handMask_ = handMask;
  top_ = std::clamp(stars, 0, kHandSlots);
  missesMade_.fill(false);
  for (auto* rows : {&at_, &allBut_}) {
    for (auto& byLength : *rows) {
      for (Row& row : byLength) {
        // MakeAt and AllButRow rewrite the bits in full, but AllButRow appends to blocks, so that
        // list must be emptied here.
        row.made = false;
        row.blocks.clear();
      }
    }
  }
}

void HandSets::MakeAt(int n, int k, Row& row) const {
  row.made = true;
  const std::size_t blocks = pack_->blockCount[n];
  row.bits.assign(blocks, 0);
  for (std::uint32_t b = handMask_; b != 0; b &= b - 1) {
    const std::uint64_t* from = pack_->LetterAt(n, k, std::countr_zero(b));
    for (std::size_t i = 0; i < blocks; ++i) row.bits[i] |= from[i];
  }
}

const std::uint64_t* HandSets::Misses(int n) {
  std::vector<std::uint64_t>& planes = misses_[n];
  if (missesMade_[n]) return planes.data();
  missesMade_[n] = true;
  const std::size_t blocks = pack_->blockCount[n];
  const int top = top_ + 1;
  planes.assign(static_cast<std::size_t>(top + 1) * blocks, 0);
  for (int j = 0; j < n; ++j) {
    const std::uint64_t* hand = At(n, j);
    // Highest plane first, so that plane t - 1 still holds the counts before cell j; going
    // upwards, one miss would climb through every plane.
    for (int t = top; t > 0; --t) {
      std::uint64_t* to = planes.data() + static_cast<std::size_t>(t) * blocks;
      const std::uint64_t* from = to - blocks;
      for (std::size_t i = 0; i < blocks; ++i) to[i] |= from[i] & ~hand[i];
    }
    for (std::size_t i = 0; i < blocks; ++i) planes[i] |= ~hand[i];
  }
  return planes.data();
}

// At most top_ misses but at cell k: at most top_ in the whole word, or one
// more with cell k among them. One pass over the word's counts, which all
// of its cells share.
const HandSets::Row& HandSets::AllButRow(int n, int k) {
  Row& row = allBut_[n][k];
  if (row.made) return row;
  row.made = true;
  const std::size_t blocks = pack_->blockCount[n];
  const std::uint64_t* over = Misses(n) + static_cast<std::size_t>(top_) * blocks;
  const std::uint64_t* overNext = over + blocks;
  row.bits.resize(blocks);
  if (k == n) {
    for (std::size_t i = 0; i < blocks; ++i) row.bits[i] = ~over[i];
  } else {
    const std::uint64_t* hand = At(n, k);
    // With top_ = 1 and misses at cells 0 and 2 of a three-letter word, k = 2 lets it through and
    // k = 1 does not.
    for (std::size_t i = 0; i < blocks; ++i) row.bits[i] = ~over[i] | (~overNext[i] & ~hand[i]);
  }
  // The inversions can set bits past the last slot; with 70 slots the tail is 6 and the mask 0x3F.
  const std::size_t tail = pack_->slotCount[n] % 64;
  if (tail != 0 && blocks > 0) row.bits[blocks - 1] &= (std::uint64_t{1} << tail) - 1;
  for (std::size_t i = 0; i < blocks; ++i) {
    if (row.bits[i] != 0) row.blocks.push_back(static_cast<std::uint32_t>(i));
  }
  return row;
}

}  // namespace zarvek
