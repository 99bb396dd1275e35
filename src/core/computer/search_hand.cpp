#include "core/computer/search_hand.h"

#include <algorithm>
#include <bit>

#include "core/model/hands.h"

namespace zarvek {

HandSets::HandSets(const PackedDictionary& pack, std::uint32_t handMask, int stars)
    : pack_(pack), top_(std::clamp(stars, 0, kHandSlots)) {
  for (int n = 2; n <= PackedDictionary::kMaxLength; ++n) {
    FindAt(n, handMask);
    FindAllBut(n);
  }
}

void HandSets::FindAt(int n, std::uint32_t handMask) {
  const std::size_t words = pack_.wordCount[n];
  at_[n].assign(static_cast<std::size_t>(n) * words, 0);
  for (int k = 0; k < n; ++k) {
    std::uint64_t* into = at_[n].data() + static_cast<std::size_t>(k) * words;
    for (std::uint32_t b = handMask; b != 0; b &= b - 1) {
      const std::uint64_t* from = pack_.LetterAt(n, k, std::countr_zero(b));
      for (std::size_t w = 0; w < words; ++w) into[w] |= from[w];
    }
  }
}

// Bit-sliced counts of cells the hand cannot fill: plane t (wordCount[n]
// 64-bit words) holds the slots with more than t of them.
void HandSets::AddMisses(int n, int k, std::uint64_t* planes) const {
  const std::size_t words = pack_.wordCount[n];
  const std::uint64_t* hand = At(n, k);
  for (int t = top_; t > 0; --t) {
    std::uint64_t* to = planes + static_cast<std::size_t>(t) * words;
    const std::uint64_t* from = to - words;
    for (std::size_t w = 0; w < words; ++w) to[w] |= from[w] & ~hand[w];
  }
  for (std::size_t w = 0; w < words; ++w) planes[w] |= ~hand[w];
}

// From the misses before each cell and those after it: more than top_ of
// them together when before has more than t and after more than top_ - 1 - t.
void HandSets::FindAllBut(int n) {
  const std::size_t words = pack_.wordCount[n];
  const std::size_t count = static_cast<std::size_t>(top_ + 1) * words;
  // after[k]: the cells past k.
  std::vector<std::uint64_t> after(static_cast<std::size_t>(n) * count, 0);
  for (int k = n - 1; k > 0; --k) {
    std::copy_n(after.data() + k * count, count, after.data() + (k - 1) * count);
    AddMisses(n, k, after.data() + (k - 1) * count);
  }
  std::vector<std::uint64_t> before(count, 0);
  allBut_[n].assign(static_cast<std::size_t>(n + 1) * words, 0);
  allButWords_[n].assign(static_cast<std::size_t>(n + 1), {});
  const std::size_t tail = pack_.slotCount[n] % 64;
  for (int k = 0; k <= n; ++k) {
    // k == n: before holds every cell, and after[n - 1] (nothing) stays empty.
    const std::uint64_t* past = after.data() + static_cast<std::size_t>(std::min(k, n - 1)) * count;
    std::uint64_t* row = allBut_[n].data() + static_cast<std::size_t>(k) * words;
    const auto plane = [words](const std::vector<std::uint64_t>& v, int t) {
      return v.data() + static_cast<std::size_t>(t) * words;
    };
    for (std::size_t w = 0; w < words; ++w) {
      std::uint64_t over = plane(before, top_)[w] | past[top_ * words + w];
      for (int t = 0; t < top_; ++t) over |= plane(before, t)[w] & past[(top_ - 1 - t) * words + w];
      row[w] = ~over;
    }
    if (tail != 0 && words > 0) row[words - 1] &= (std::uint64_t{1} << tail) - 1;
    for (std::size_t w = 0; w < words; ++w) {
      if (row[w] != 0) allButWords_[n][static_cast<std::size_t>(k)].push_back(static_cast<std::uint32_t>(w));
    }
    if (k < n) AddMisses(n, k, before.data());
  }
}

}  // namespace zarvek
