#include "core/computer/search_places.h"

#include <algorithm>
#include <bit>

#include "core/model/hands.h"

namespace zarvek {

// The words with the pattern's desk letters, and the positions of its empty
// cells. With one desk letter or none, `fill` gives at once the words the
// hand fills, with its blocks that are not zero.
struct Places::Pattern {
  std::array<const std::uint64_t*, kDeskSize> desk;
  std::array<std::uint8_t, kDeskSize> freshAt;
  int deskCount;
  int freshCount;
  const std::uint64_t* fill;
  const std::vector<std::uint32_t>* fillBlocks;
  Spot spot;
};

// `offset`: the slot counted from its length's first.
struct Places::Found {
  std::uint32_t offset;
  Spot spot;
};

namespace {

// Bit-sliced counts of cells the hand cannot fill, for 64 slots: over[t]
// holds the slots with more than t of them, up to over[top].
void CountMisses(std::uint64_t* over, int top, std::uint64_t miss) {
  for (int t = top; t > 0; --t) over[t] |= over[t - 1] & miss;
  over[0] |= miss;
}

// Each word's places together, in the order found: a stable radix sort, a
// byte at a time.
template <class Found>
void SortByWord(std::vector<Found>& found, std::vector<Found>& scratch) {
  std::uint32_t top = 0;
  for (const Found& f : found) top |= f.offset;
  scratch.resize(found.size());
  for (int shift = 0; shift < 32 && (top >> shift) != 0; shift += 8) {
    std::array<std::uint32_t, 257> at{};
    for (const Found& f : found) ++at[(f.offset >> shift & 0xFF) + 1];
    for (int b = 1; b <= 256; ++b) at[b] += at[b - 1];
    for (const Found& f : found) scratch[at[f.offset >> shift & 0xFF]++] = f;
    found.swap(scratch);
  }
}

}  // namespace

Places::Places(const PackedDictionary& pack, const SearchPosition& position)
    : pack_(pack),
      lines_(position.lines),
      usable_(position.usable),
      centre_(position.firstMove),
      anyPlace_(position.anyPlace),
      hand_(position.handKinds),
      handSets_(pack, hand_.mask, hand_.stars),
      range_(std::make_unique_for_overwrite<Range[]>(pack.slotBlocks * 64)) {
  std::vector<Pattern> patterns;
  for (int n = 2; n <= PackedDictionary::kMaxLength; ++n) {
    Collect(n, patterns);
    if (!patterns.empty()) Place(n, patterns);
  }
}

// In the scan's order: lines, then starts from the left. The game's first
// word goes through the centre, on row 8 and then on column 8: centred on it,
// or at any start that covers it.
void Places::Collect(int n, std::vector<Pattern>& patterns) {
  patterns.clear();
  if (pack_.blockCount[n] == 0) return;
  if (centre_) {
    const int half = n / 2;
    const int first = anyPlace_ ? std::max(0, kCentre - n) : kCentre - half - 1;
    const int last = anyPlace_ ? std::min(kCentre - 1, kDeskSize - n) : kCentre + half - n;
    for (const int l : {kCentreRow, kCentreColumn}) {
      for (int s = first; s <= last; ++s) Add(n, l, s, patterns);
    }
    return;
  }
  for (std::uint32_t l = usable_; l != 0; l &= l - 1) {
    const int number = std::countr_zero(l);
    for (std::uint32_t st = lines_[number].starts[n]; st != 0; st &= st - 1) {
      Add(n, number, std::countr_zero(st), patterns);
    }
  }
}

void Places::Add(int n, int l, int s, std::vector<Pattern>& patterns) {
  const FastLine& line = lines_[l];
  const std::uint32_t span = ((1u << n) - 1) << s;
  // The hand and its stars must fill every empty cell of the span.
  if (Bits(span & ~line.occ) > hand_.letters + hand_.stars) return;
  Pattern& pattern = patterns.emplace_back();
  pattern.deskCount = 0;
  pattern.freshCount = 0;
  pattern.spot = {static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(s)};
  int deskAt = n;  // the one desk letter's position
  for (int p = s; p < s + n; ++p) {
    if (line.occ >> p & 1) {
      pattern.desk[pattern.deskCount++] = pack_.LetterAt(n, p - s, line.letter[p] & 31);
      deskAt = p - s;
    } else {
      pattern.freshAt[pattern.freshCount++] = static_cast<std::uint8_t>(p - s);
    }
  }
  if (pattern.deskCount <= 1) {
    pattern.fill = handSets_.AllBut(n, deskAt);
    pattern.fillBlocks = &handSets_.AllButBlocks(n, deskAt);
  }
}

// Of the words x (the 64 slots of a block) with the pattern's desk letters,
// those that leave no more empty cells without a letter of the hand than
// there are stars.
std::uint64_t Places::HandFills(int n, const Pattern& pattern, std::size_t block, std::uint64_t x) {
  const int top = std::min(hand_.stars, kHandSlots);
  if (top >= pattern.freshCount) return x;
  std::array<std::uint64_t, kHandSlots + 1> over{};
  for (int j = 0; j < pattern.freshCount; ++j) {
    CountMisses(over.data(), top, ~handSets_.At(n, pattern.freshAt[j])[block]);
    if ((x & ~over[top]) == 0) return 0;
  }
  return x & ~over[top];
}

// The words of length n the pattern lets through, in slot order.
void Places::Match(int n, const Pattern& pattern, std::vector<Found>& found) {
  auto take = [&](std::size_t block, std::uint64_t x) {
    for (; x != 0; x &= x - 1) {
      const std::size_t offset = block * 64 + static_cast<std::size_t>(std::countr_zero(x));
      found.push_back({static_cast<std::uint32_t>(offset), pattern.spot});
    }
  };
  // The set pointers in locals: the pushes of `take` could otherwise change
  // them, as far as the compiler knows.
  const std::uint64_t* const* desk = pattern.desk.data();
  const std::uint64_t* const fill = pattern.fill;
  if (pattern.deskCount == 0) {
    for (const std::uint32_t b : *pattern.fillBlocks) take(b, fill[b]);
    return;
  }
  if (pattern.deskCount == 1) {
    const std::uint64_t* const d0 = desk[0];
    for (const std::uint32_t b : *pattern.fillBlocks) take(b, fill[b] & d0[b]);
    return;
  }
  const std::size_t blocks = pack_.blockCount[n];
  auto scan = [&](auto withDeskLetters) {
    for (std::size_t b = 0; b < blocks; ++b) {
      const std::uint64_t x = withDeskLetters(b);
      if (x != 0) take(b, HandFills(n, pattern, b, x));
    }
  };
  const std::uint64_t* const d0 = desk[0];
  const std::uint64_t* const d1 = desk[1];
  if (pattern.deskCount == 2) {
    scan([d0, d1](std::size_t b) { return d0[b] & d1[b]; });
    return;
  }
  const std::uint64_t* const d2 = desk[2];
  const int count = pattern.deskCount;
  scan([d0, d1, d2, desk, count](std::size_t b) {
    std::uint64_t x = d0[b] & d1[b] & d2[b];
    for (int j = 3; j < count && x != 0; ++j) x &= desk[j][b];
    return x;
  });
}

void Places::Place(int n, const std::vector<Pattern>& patterns) {
  std::vector<Found> found;
  std::vector<Found> scratch;
  for (const Pattern& pattern : patterns) Match(n, pattern, found);
  SortByWord(found, scratch);
  const auto firstSlot = static_cast<std::uint32_t>(pack_.firstBlock[n] * 64);
  spots_.reserve(spots_.size() + found.size());
  for (std::size_t k = 0; k < found.size();) {
    const std::uint32_t offset = found[k].offset;
    const auto begin = static_cast<std::uint32_t>(spots_.size());
    for (; k < found.size() && found[k].offset == offset; ++k) spots_.push_back(found[k].spot);
    range_[firstSlot + offset] = {begin, static_cast<std::uint32_t>(spots_.size())};
    placed_.push_back(firstSlot + offset);
  }
}

}  // namespace zarvek
