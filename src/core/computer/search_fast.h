// The move search the game plays with. It offers PCAnalyseTactic exactly the
// candidates of the straightforward scan (search_oracle.h), in the same order,
// with the same points, captions, yields and painting, but does little work
// for the many words that cannot fit:
// - the dictionary is packed once (letters, length, a 32-bit letter mask) and
//   kept until the dictionary is read anew (the file changed);
// - a word needing more letters of a kind than the hand and one line of the
//   desk hold needs a star for each such kind: item sets by letter and count
//   give the few words worth a look for all lines in one pass over bits, and
//   the scan only counts the runs of the others;
// - a word's letters that the hand lacks must all stand in one line of the
//   desk (or be covered by stars), which picks the lines to try from per-letter
//   line sets before any placement work;
// - along a line only spans that reach a desk letter and keep an empty cell
//   are looked at, on bytes instead of strings;
// - the crossword rule and the points come from per-line masks and tables.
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

struct Zarvek;

// The tried items with what lets a scan pass over runs of them at once.
struct TriedIndex {
  TriedItems items;
  std::vector<std::uint64_t> bits;         // by item: tried
  std::vector<std::uint32_t> position;     // by item: tried items before it
  std::vector<std::int64_t> bytesBefore;   // by position: file bytes of the tried items before
};

struct PackedDictionary {
  // The reading of the dictionary file it was built from, held so that a new
  // reading (the file changed) is always a different object.
  std::shared_ptr<const DictionaryContents> source;

  std::vector<std::uint8_t> length;   // item length, 255 for anything longer
  std::vector<std::uint32_t> mask;    // bit (byte & 31) of every letter
  std::vector<std::uint32_t> twice;   // the bits of two letters or more
  std::vector<bool> crowded;          // some bit of three letters or more
  std::vector<std::uint32_t> start;   // offset of the item's bytes in letters
  std::vector<std::uint8_t> letters;  // bytes of the items of 15 or fewer
  std::vector<std::uint64_t> shortItems;  // one bit each: items of fewer than two letters
  // atLeast[b][t - 1]: the items (one bit each, in file order) holding at
  // least t letters of mask bit b, for t up to kCountedLetters.
  static constexpr int kCountedLetters = 4;
  std::array<std::array<std::vector<std::uint64_t>, kCountedLetters>, 32> atLeast;
  std::size_t setWords = 0;  // 64-bit words of each item set

  // The items the last scans tried, kept while WordLenLimit and PC_IQ stay.
  mutable TriedIndex tried;
  mutable bool triedValid = false;
};

// The packed form of the dictionary reading `words`, reused while the
// dictionary gives the same reading. Shared, so that a rebuild during a
// scan's yields cannot pull it from under the scan.
std::shared_ptr<const PackedDictionary> PackedDictionaryFor(
    Zarvek& z, std::shared_ptr<const DictionaryContents> words);

// Whether the desk is one the fast search describes; else PCMove scans
// literally. Needs ArrDesk freshly built.
bool FastSearchApplies(const Zarvek& z);

// The scan with the fast try of each word. False when stopped.
bool ScanFast(Zarvek& z, std::shared_ptr<const PackedDictionary> pack, const SearchHand& hand,
              std::int64_t fileSize);

}  // namespace zarvek
