// The packed dictionary of the fast search. It is rebuilt whenever the
// dictionary hands out a new reading of its file, which it does after every
// change of the file, an append included.
#include <algorithm>
#include <array>

#include "core/computer/search_fast.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

using Packed = PackedDictionary;

void SetBit(std::uint64_t* set, std::size_t bit) {
  set[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

void PackLetters(Packed& p, std::size_t index, const std::string& item) {
  // Capped rather than cut to a byte: a 260-byte item would otherwise wrap to length 4 and be
  // given a slot.
  p.length.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(item.size(), 255)));
  // Pushed for items whose letters are left out as well, so that length and start stay indexed by
  // item; for those items the offset points at no letters of their own.
  p.start.push_back(static_cast<std::uint32_t>(p.letters.size()));
  if (item.size() <= Packed::kMaxLength)
    p.letters.insert(p.letters.end(), item.begin(), item.end());
  if (item.size() < 2) SetBit(p.shortItems.data(), index);
}

// Slots by length, each length's run rounded up to whole blocks.
void NumberSlots(Packed& p) {
  std::array<std::size_t, Packed::kMaxLength + 1> count{};
  for (const std::uint8_t n : p.length) {
    if (n >= 2 && n <= Packed::kMaxLength) ++count[n];
  }
  std::size_t block = 0;
  for (int n = 2; n <= Packed::kMaxLength; ++n) {
    p.firstBlock[n] = block;
    p.slotCount[n] = count[n];
    // With 70 words of two letters and 3 of three, length 2 takes blocks 0 and 1, and length 3
    // starts at block 2, slot 128. The padding slots between them keep kNoItem.
    p.blockCount[n] = (count[n] + 63) / 64;
    block += p.blockCount[n];
  }
  p.slotBlocks = block;
  p.itemAt.assign(block * 64, Packed::kNoItem);
  p.slotOf.assign(p.length.size(), -1);
  std::array<std::size_t, Packed::kMaxLength + 1> next{};
  for (int n = 2; n <= Packed::kMaxLength; ++n) next[n] = p.firstBlock[n] * 64;
  // Going through the items in order keeps the dictionary's order within each length.
  for (std::size_t i = 0; i < p.length.size(); ++i) {
    const int n = p.length[i];
    if (n < 2 || n > Packed::kMaxLength) continue;
    p.slotOf[i] = static_cast<std::int32_t>(next[n]);
    p.itemAt[next[n]++] = static_cast<std::uint32_t>(i);
  }
}

void PackLetterSets(Packed& p) {
  for (int n = 2; n <= Packed::kMaxLength; ++n) {
    p.letterAt[n].assign(static_cast<std::size_t>(n) * 32 * p.blockCount[n], 0);
  }
  for (std::size_t i = 0; i < p.length.size(); ++i) {
    if (p.slotOf[i] < 0) continue;
    const int n = p.length[i];
    // The sets of a length start at that length's first slot.
    const std::size_t local = static_cast<std::size_t>(p.slotOf[i]) - p.firstBlock[n] * 64;
    const std::uint8_t* w = p.letters.data() + p.start[i];
    // Only the low five bits of a byte choose the set, so bytes such as 0x41 and 0x61 share one,
    // and a match here is not yet an equal letter.
    for (int k = 0; k < n; ++k) SetBit(p.LetterAt(n, k, w[k] & 31), local);
  }
  for (int k = 0; k < Packed::kListedPositions; ++k) {
    // Starts at k + 1 because shorter words have no position k. The listed block numbers count
    // from the length's first block and come out ascending.
    for (int n = std::max(2, k + 1); n <= Packed::kMaxLength; ++n) {
      for (int b = 0; b < 32; ++b) {
        const std::uint64_t* set = p.LetterAt(n, k, b);
        for (std::size_t i = 0; i < p.blockCount[n]; ++i) {
          if (set[i] != 0) p.blocksWith[k][n][b].push_back(static_cast<std::uint32_t>(i));
        }
      }
    }
  }
}

std::shared_ptr<const PackedDictionary> Pack(std::shared_ptr<const DictionaryContents> words) {
  auto p = std::make_shared<PackedDictionary>();
  const std::vector<std::string>& items = words->words;
  p->length.reserve(items.size());
  p->start.reserve(items.size());
  p->itemBlocks = (items.size() + 63) / 64;
  // Sized before the loop, as PackLetters sets bits in it. NumberSlots then needs all the lengths,
  // and PackLetterSets needs the slots.
  p->shortItems.assign(p->itemBlocks, 0);
  for (std::size_t i = 0; i < items.size(); ++i) PackLetters(*p, i, items[i]);
  NumberSlots(*p);
  PackLetterSets(*p);
  // Owning the contents also keeps their address from being reused while this pack lives, which
  // the pointer comparison in PackedDictionaryFor relies on.
  p->source = std::move(words);
  return p;
}

}  // namespace

std::shared_ptr<const PackedDictionary> PackedDictionaryFor(
    Zarvek& z, std::shared_ptr<const DictionaryContents> words) {
  // Compares the pointers, not the words. Callers still holding the replaced pack keep it alive
  // through their own shared pointer.
  if (!z.packedDictionary || z.packedDictionary->source != words) {
    z.packedDictionary = Pack(std::move(words));
  }
  return z.packedDictionary;
}

}  // namespace zarvek
