#include "core/computer/search_places.h"

#include <algorithm>
#include <bit>

#include "core/model/hands.h"

namespace zarvek {

namespace {

// Bit-sliced counts of cells the hand cannot fill, for 64 slots: over[t]
// holds the slots with more than t of them, up to over[top].
void CountMisses(std::uint64_t* over, int top, std::uint64_t miss) {
  for (int t = top; t > 0; --t) over[t] |= over[t - 1] & miss;
  over[0] |= miss;
}

}  // namespace

void Places::Find(const PackedDictionary& pack, const SearchPosition& position) {
  pack_ = &pack;
  lines_ = &position.lines;
  usable_ = position.usable;
  centre_ = position.firstMove;
  anyPlace_ = position.anyPlace;
  hand_ = position.handKinds;
  handSets_.Reset(pack, hand_.mask, hand_.stars);
  handFirstsMade_.fill(false);
  slotsOfBlock_.assign(pack.slotBlocks, kNoSlots);
  spotBegin_.clear();
  spots_.clear();
  placed_.clear();
  for (int n = 2; n <= PackedDictionary::kMaxLength; ++n) {
    Collect(n);
    Place(n);
  }
}

// In the scan's order: lines, then starts from the left. The game's first
// word goes through the centre, on row 8 and then on column 8: centred on it,
// or at any start that covers it.
void Places::Collect(int n) {
  patternCount_ = 0;
  if (pack_->blockCount[n] == 0) return;
  if (centre_) {
    const int half = n / 2;
    const int first = anyPlace_ ? std::max(0, kCentre - n) : kCentre - half - 1;
    const int last = anyPlace_ ? std::min(kCentre - 1, kDeskSize - n) : kCentre + half - n;
    for (const int l : {kCentreRow, kCentreColumn}) {
      for (int s = first; s <= last; ++s) Add(n, l, s);
    }
    return;
  }
  for (std::uint32_t l = usable_; l != 0; l &= l - 1) {
    const int number = std::countr_zero(l);
    for (std::uint32_t st = (*lines_)[number].starts[n]; st != 0; st &= st - 1) {
      Add(n, number, std::countr_zero(st));
    }
  }
}

void Places::Add(int n, int l, int s) {
  const FastLine& line = (*lines_)[l];
  const std::uint32_t span = ((1u << n) - 1) << s;
  // The hand and its stars must fill every empty cell of the span.
  if (Bits(span & ~line.occ) > hand_.letters + hand_.stars) return;
  // Patterns kept from earlier lengths and searches are overwritten, not cleared.
  if (patternCount_ == patterns_.size()) patterns_.emplace_back();
  Pattern& pattern = patterns_[patternCount_++];
  pattern.deskCount = 0;
  pattern.freshCount = 0;
  pattern.spot = {static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(s)};
  int deskAt = n;  // the one desk letter's position
  for (int p = s; p < s + n; ++p) {
    if (line.occ >> p & 1) {
      pattern.desk[pattern.deskCount++] = pack_->LetterAt(n, p - s, line.letter[p] & 31);
      deskAt = p - s;
    } else {
      pattern.freshAt[pattern.freshCount++] = static_cast<std::uint8_t>(p - s);
    }
  }
  Choose(n, deskAt, pattern);
}

// The fewest blocks that hold every word of the pattern.
void Places::Choose(int n, int deskAt, Pattern& pattern) {
  pattern.fill = nullptr;
  pattern.blocks = nullptr;
  std::size_t fewest = pack_->blockCount[n];
  auto consider = [&](const PackedDictionary::BlockList& blocks) {
    if (blocks.size() >= fewest) return;
    fewest = blocks.size();
    pattern.blocks = &blocks;
  };
  if (pattern.deskCount <= 1) {
    pattern.fill = handSets_.AllBut(n, deskAt);
    consider(handSets_.AllButBlocks(n, deskAt));
  }
  const FastLine& line = (*lines_)[pattern.spot.line];
  const int s = pattern.spot.start;
  for (int k = 0; k < PackedDictionary::kListedPositions && k < n; ++k) {
    if (line.occ >> (s + k) & 1) consider(pack_->blocksWith[k][n][line.letter[s + k] & 31]);
  }
  if (hand_.stars == 0 && !(line.occ >> s & 1)) consider(HandFirsts(n));
}

// The blocks holding a word of n letters whose first letter the hand holds.
const PackedDictionary::BlockList& Places::HandFirsts(int n) {
  PackedDictionary::BlockList& blocks = handFirsts_[n];
  if (handFirstsMade_[n]) return blocks;
  handFirstsMade_[n] = true;
  blocks.clear();
  for (std::uint32_t b = hand_.mask; b != 0; b &= b - 1) {
    const PackedDictionary::BlockList& with = pack_->blocksWith[0][n][std::countr_zero(b)];
    blocks.insert(blocks.end(), with.begin(), with.end());
  }
  std::sort(blocks.begin(), blocks.end());
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  return blocks;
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

// The words of length n the pattern lets through, block by block.
void Places::Match(int n, const Pattern& pattern) {
  auto take = [&](std::size_t block, std::uint64_t x) {
    if (x == 0) return;
    matched_.push_back({x, pattern.spot});
    blockOf_.push_back(static_cast<std::uint32_t>(block));
  };
  // Reads the chosen blocks, or all of them.
  auto scan = [&](auto lets) {
    if (pattern.blocks != nullptr) {
      for (const std::uint32_t b : *pattern.blocks) take(b, lets(b));
      return;
    }
    for (std::size_t b = 0; b < pack_->blockCount[n]; ++b) take(b, lets(b));
  };
  // The set pointers in locals: the pushes of `take` could otherwise change
  // them, as far as the compiler knows.
  const std::uint64_t* const* desk = pattern.desk.data();
  const std::uint64_t* const fill = pattern.fill;
  if (pattern.deskCount == 0) {
    scan([fill](std::size_t b) { return fill[b]; });
  } else if (pattern.deskCount == 1) {
    const std::uint64_t* const d0 = desk[0];
    scan([fill, d0](std::size_t b) { return fill[b] & d0[b]; });
  } else {
    const std::uint64_t* const d0 = desk[0];
    const std::uint64_t* const d1 = desk[1];
    const int count = pattern.deskCount;
    scan([&, d0, d1, desk, count](std::size_t b) {
      std::uint64_t x = d0[b] & d1[b];
      for (int j = 2; j < count && x != 0; ++j) x &= desk[j][b];
      return x == 0 ? x : HandFills(n, pattern, b, x);
    });
  }
}

// What the patterns of length n let through, block by block (a stable
// counting sort keeps the patterns' order within each block), then spread
// to the slots of each block.
void Places::Place(int n) {
  const std::size_t blocks = pack_->blockCount[n];
  matched_.clear();
  blockOf_.clear();
  for (std::size_t k = 0; k < patternCount_; ++k) Match(n, patterns_[k]);
  if (matched_.empty()) return;
  byBlock_.assign(blocks + 1, 0);
  for (const std::uint32_t b : blockOf_) ++byBlock_[b + 1];
  for (std::size_t b = 0; b < blocks; ++b) byBlock_[b + 1] += byBlock_[b];
  sorted_.resize(matched_.size());
  for (std::size_t k = 0; k < matched_.size(); ++k) sorted_[byBlock_[blockOf_[k]]++] = matched_[k];
  // byBlock_[b] now ends block b, where block b + 1 starts.
  std::uint32_t from = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::uint32_t to = byBlock_[b];
    if (to != from) SpreadBlock(pack_->firstBlock[n] + b, from, to);
    from = to;
  }
}

// The places of the Found sorted_[from, to) of one block, slot by slot.
void Places::SpreadBlock(std::size_t block, std::uint32_t from, std::uint32_t to) {
  const auto first = static_cast<std::uint32_t>(spotBegin_.size());
  slotsOfBlock_[block] = first;
  spotBegin_.resize(first + 65, 0);
  std::uint32_t* begin = spotBegin_.data() + first;
  std::uint64_t placed = 0;
  for (std::uint32_t k = from; k < to; ++k) {
    placed |= sorted_[k].words;
    for (std::uint64_t x = sorted_[k].words; x != 0; x &= x - 1) ++begin[std::countr_zero(x) + 1];
  }
  auto at = static_cast<std::uint32_t>(spots_.size());
  for (int j = 0; j <= 64; ++j) {
    const std::uint32_t count = begin[j];
    begin[j] = at;
    at += count;
  }
  spots_.resize(at);
  // begin[j + 1] fills slot j and ends at its last place, where slot j + 1 starts.
  for (std::uint32_t k = from; k < to; ++k) {
    for (std::uint64_t x = sorted_[k].words; x != 0; x &= x - 1)
      spots_[begin[std::countr_zero(x) + 1]++] = sorted_[k].spot;
  }
  for (; placed != 0; placed &= placed - 1)
    placed_.push_back(static_cast<std::uint32_t>(block * 64) +
                      static_cast<std::uint32_t>(std::countr_zero(placed)));
}

}  // namespace zarvek
