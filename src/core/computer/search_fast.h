// The move search the game plays with. It offers exactly the placements of
// the straightforward scan (search_oracle.h), in the same order, with the
// same points and captions, to the same offer routine (pc_offer.h), but
// finds the few places worth a look for all words at once, before the scan:
// - the dictionary is packed once and kept until it is read anew (the file
//   changed): by length, one bit per word in sets of the words holding each
//   letter at each position, 64 words to a block;
// - each start of each line (or through the centre, on the first move) is a
//   pattern whose sets give the words it lets through (search_places.h);
// - the scan then tries only those places, word by word in file order, and
//   only counts the runs of words with none;
// - the crossword rule and the points come from per-line masks and tables;
// - all of it reads one plain value of the position (search_position.h),
//   taken when the search starts, and emits placements; only the offer
//   touches the game.
// Desks the packed form does not describe (letters of the current move on
// the desk, odd captions) are searched by the straightforward scan.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/computer/pc_scan.h"
#include "core/rules/dictionary_cache.h"

namespace zarvek {

struct DeskState;
struct SearchRun;
struct SearchScratch;
struct Zarvek;

struct PackedDictionary {
  // The reading of the dictionary file it was built from, held so that a new
  // reading (the file changed) is always a different object.
  std::shared_ptr<const DictionaryContents> source;

  // By item, in file order.
  std::vector<std::uint8_t> length;       // item length, 255 for anything longer
  std::vector<std::uint32_t> start;       // offset of the item's bytes in letters
  std::vector<std::uint8_t> letters;      // bytes of the items of 15 or fewer
  std::vector<std::uint64_t> shortItems;  // one bit each: items of fewer than two letters
  std::size_t itemBlocks = 0;             // 64-bit blocks of a set by item

  // The items of 2..15 letters by length, each length in file order: its
  // slots start at a multiple of 64, so that a length's part of a set by
  // slot is whole blocks.
  static constexpr int kMaxLength = 15;
  std::vector<std::int32_t> slotOf;  // by item: its slot, -1 for other lengths
  static constexpr std::uint32_t kNoItem = 0xFFFFFFFF;
  std::vector<std::uint32_t> itemAt;  // by slot: the item, kNoItem past a length's items
  std::array<std::size_t, kMaxLength + 1> firstBlock{};  // of each length's slots
  std::array<std::size_t, kMaxLength + 1> blockCount{};
  std::array<std::size_t, kMaxLength + 1> slotCount{};  // items of each length
  std::size_t slotBlocks = 0;                           // blocks of a set by slot

  // The words of n letters with mask bit b at position k: blockCount[n]
  // blocks from LetterAt(n, k, b), for the slots of length n.
  std::array<std::vector<std::uint64_t>, kMaxLength + 1> letterAt;
  const std::uint64_t* LetterAt(int n, int k, int b) const {
    return letterAt[n].data() + (static_cast<std::size_t>(k) * 32 + b) * blockCount[n];
  }
  std::uint64_t* LetterAt(int n, int k, int b) {
    return letterAt[n].data() + (static_cast<std::size_t>(k) * 32 + b) * blockCount[n];
  }

  // The blocks of LetterAt(n, k, b) that are not zero, for the first two
  // positions: a sorted word list holds each first letter, and each second
  // letter after it, in a few runs of words, so these are short.
  static constexpr int kListedPositions = 2;
  using BlockList = std::vector<std::uint32_t>;
  std::array<std::array<std::array<BlockList, 32>, kMaxLength + 1>, kListedPositions> blocksWith;
};

// The tried items of one packed dictionary with what lets a scan pass over
// runs of them at once; the computer keeps the last one (ComputerState)
// while the dictionary, WordLenLimit and PC_IQ stay.
struct TriedIndex {
  std::weak_ptr<const PackedDictionary> pack;
  TriedItems items;
  std::vector<std::uint64_t> bits;        // by item: tried
  std::vector<std::uint32_t> position;    // by item: tried items before it
  std::vector<std::int64_t> bytesBefore;  // by position: file bytes of the tried items before
};

// The packed form of the dictionary reading `words`, reused while the
// dictionary gives the same reading. Shared, so that a rebuild during a
// scan's yields cannot pull it from under the scan.
std::shared_ptr<const PackedDictionary> PackedDictionaryFor(
    Zarvek& z, std::shared_ptr<const DictionaryContents> words);

// Whether the desk is one the fast search describes; else PCMove scans
// literally. Needs ArrDesk freshly built.
bool FastSearchApplies(const DeskState& desk);

// The scan with the fast try of each word. False when stopped. `kept` is
// the tried index kept between searches, replaced when it no longer fits;
// `scratch` the buffers kept between searches (made when null).
bool ScanFast(SearchRun& run, std::shared_ptr<const PackedDictionary> pack,
              std::shared_ptr<const TriedIndex>& kept, std::shared_ptr<SearchScratch>& scratch,
              const SearchHand& hand, std::int64_t fileSize);

}  // namespace zarvek
