// Where each word of the dictionary may go on the desk for a hand, found for
// all words at once: each start of each line (or through the centre, on the
// game's first move) is a pattern, the desk letters of its span where they
// stand and a letter of the hand in each empty cell but as many as there are
// stars; ANDs of the packed sets give the words it lets through, a block of
// 64 at a time. Letters are compared by mask bit, so a place found may still differ
// in a byte; one not found cannot take the word.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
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
  // The lines of the position that words may go onto, or through the
  // centre on the game's first word.
  Places(const PackedDictionary& pack, const SearchPosition& position);

  // The slots with a place, in no particular order.
  const std::vector<std::uint32_t>& Placed() const { return placed_; }
  // The places of a slot of Placed(), lines in the scan's order, starts from
  // the left.
  std::span<const Spot> Of(std::size_t slot) const {
    const Range r = range_[slot];
    return {spots_.data() + r.begin, r.end - r.begin};
  }

 private:
  struct Pattern;
  struct Found;
  struct Range {
    std::uint32_t begin;
    std::uint32_t end;
  };

  void Collect(int n, std::vector<Pattern>& patterns);
  void Add(int n, int l, int s, std::vector<Pattern>& patterns);
  void Place(int n, const std::vector<Pattern>& patterns);
  void Match(int n, const Pattern& pattern, std::vector<Found>& found);
  std::uint64_t HandFills(int n, const Pattern& pattern, std::size_t block, std::uint64_t x);

  const PackedDictionary& pack_;
  const std::array<FastLine, kLines>& lines_;
  std::uint32_t usable_;
  bool centre_;
  bool anyPlace_;
  PlacesHand hand_;
  HandSets handSets_;

  // By slot, for the slots of placed_ only (the others are never read).
  std::unique_ptr<Range[]> range_;
  std::vector<Spot> spots_;
  std::vector<std::uint32_t> placed_;
};

}  // namespace zarvek
