// Where each word of the dictionary may go on the desk for a hand, found for
// all words at once: each start of each line (or through the centre, on the
// game's first move) is a pattern, the desk letters of its span where they
// stand and a letter of the hand in each empty cell but as many as there are
// stars; ANDs of the packed sets give the words it lets through, a block of
// 64 at a time. Letters are compared by mask bit, so a place found may still
// differ in a byte; one not found cannot take the word.
// A pattern reads only the blocks that can hold one of its words: those of
// its first or second letter when the desk holds one there, or of the
// hand's letters when the first cell is empty and there are no stars (the
// words are sorted, so these are few), or those the hand fills. What it lets
// through is kept by block, in the scan's order of the patterns, so that the
// places of a word are read from its block without sorting all of them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/computer/search_fast.h"
#include "core/computer/search_hand.h"
#include "core/computer/search_position.h"

namespace zarvek {

struct Spot {
  std::uint8_t line;   // index into the lines: rows, then columns
  std::uint8_t start;  // position of the word's first cell
};

class Places {
 public:
  Places() = default;
  // The lines of the position that words may go onto, or through the
  // centre on the game's first word.
  Places(const PackedDictionary& pack, const SearchPosition& position) { Find(pack, position); }
  // Finds them anew, keeping the buffers of the last finding.
  void Find(const PackedDictionary& pack, const SearchPosition& position);

  // The slots with a place, in no particular order.
  const std::vector<std::uint32_t>& Placed() const { return placed_; }
  // The places of a slot, lines in the scan's order, starts from the left.
  std::span<const Spot> Of(std::size_t slot) const {
    const std::uint32_t first = slotsOfBlock_[slot / 64];
    if (first == kNoSlots) return {};
    const std::uint32_t* begin = spotBegin_.data() + first + slot % 64;
    return {spots_.data() + begin[0], begin[1] - begin[0]};
  }

 private:
  // The words with the pattern's desk letters, and the positions of its empty
  // cells. With one desk letter or none, `fill` gives at once the words the
  // hand fills. `blocks` (null: all of them) are those it reads.
  struct Pattern {
    std::array<const std::uint64_t*, kDeskSize> desk;
    std::array<std::uint8_t, kDeskSize> freshAt;
    int deskCount;
    int freshCount;
    const std::uint64_t* fill;
    const PackedDictionary::BlockList* blocks;
    Spot spot;
  };

  void Collect(int n);
  void Add(int n, int l, int s);
  void Choose(int n, int deskAt, Pattern& pattern);
  void Place(int n);
  void SpreadBlock(std::size_t block, std::uint32_t from, std::uint32_t to);
  void Match(int n, const Pattern& pattern);
  std::uint64_t HandFills(int n, const Pattern& pattern, std::size_t block, std::uint64_t x);
  const PackedDictionary::BlockList& HandFirsts(int n);

  const PackedDictionary* pack_ = nullptr;
  const std::array<FastLine, kLines>* lines_ = nullptr;
  std::uint32_t usable_ = 0;
  bool centre_ = false;
  bool anyPlace_ = false;
  PlacesHand hand_;
  HandSets handSets_;
  // By length: the blocks holding a word whose first letter is in the hand.
  std::array<PackedDictionary::BlockList, PackedDictionary::kMaxLength + 1> handFirsts_;
  std::array<bool, PackedDictionary::kMaxLength + 1> handFirstsMade_{};

  // The words a pattern lets through in one block.
  struct Found {
    std::uint64_t words;
    Spot spot;
  };
  std::vector<Pattern> patterns_;
  std::size_t patternCount_ = 0;        // of one length
  std::vector<std::uint32_t> blockOf_;  // of each Found of one length, as matched
  std::vector<Found> matched_;          // of one length, pattern by pattern
  std::vector<std::uint32_t> byBlock_;  // of one length: where each block's Found start
  std::vector<Found> sorted_;           // of one length, block by block

  // By block: where the starts of its 64 slots' places are in spotBegin_,
  // kNoSlots for a block without any.
  static constexpr std::uint32_t kNoSlots = 0xFFFFFFFF;
  std::vector<std::uint32_t> slotsOfBlock_;
  std::vector<std::uint32_t> spotBegin_;  // 65 for each block with places
  std::vector<Spot> spots_;
  std::vector<std::uint32_t> placed_;
};

// The buffers of the fast search, kept from one search to the next so that a
// search allocates almost nothing once they have grown.
struct SearchScratch {
  Places places;
  std::vector<std::uint64_t> active;
};

}  // namespace zarvek
