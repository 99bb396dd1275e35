// The packed dictionary of the fast search. It is rebuilt whenever the
// dictionary hands out a new reading of its file, which it does after every
// change of the file, an append included.
#include <algorithm>
#include <array>

#include "core/computer/search_fast.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

void PackItem(PackedDictionary& p, std::size_t index, const std::string& item) {
  p.length.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(item.size(), 255)));
  p.start.push_back(static_cast<std::uint32_t>(p.letters.size()));
  std::uint32_t mask = 0;
  std::array<int, 32> count{};
  if (item.size() <= 15) {
    for (const char c : item) {
      const auto byte = static_cast<std::uint8_t>(c);
      p.letters.push_back(byte);
      mask |= 1u << (byte & 31);
      ++count[byte & 31];
    }
  }
  p.mask.push_back(mask);
  std::uint32_t twice = 0;
  bool crowded = false;
  for (int b = 0; b < 32; ++b) {
    if (count[b] >= 2) twice |= 1u << b;
    crowded = crowded || count[b] >= 3;
  }
  p.twice.push_back(twice);
  p.crowded.push_back(crowded);
  const std::uint64_t bit = std::uint64_t{1} << (index % 64);
  if (item.size() < 2) p.shortItems[index / 64] |= bit;
  for (int b = 0; b < 32; ++b) {
    for (int t = 1; t <= std::min(count[b], PackedDictionary::kCountedLetters); ++t) {
      p.atLeast[b][t - 1][index / 64] |= bit;
    }
  }
}

std::shared_ptr<const PackedDictionary> Pack(std::shared_ptr<const DictionaryContents> words) {
  auto p = std::make_shared<PackedDictionary>();
  const std::vector<std::string>& items = words->words;
  p->length.reserve(items.size());
  p->mask.reserve(items.size());
  p->twice.reserve(items.size());
  p->start.reserve(items.size());
  p->setWords = (items.size() + 63) / 64;
  p->shortItems.assign(p->setWords, 0);
  for (auto& sets : p->atLeast) {
    for (auto& set : sets) set.assign(p->setWords, 0);
  }
  for (std::size_t i = 0; i < items.size(); ++i) PackItem(*p, i, items[i]);
  p->source = std::move(words);
  return p;
}

}  // namespace

std::shared_ptr<const PackedDictionary> PackedDictionaryFor(
    Zarvek& z, std::shared_ptr<const DictionaryContents> words) {
  if (!z.packedDictionary || z.packedDictionary->source != words) {
    z.packedDictionary = Pack(std::move(words));
  }
  return z.packedDictionary;
}

}  // namespace zarvek
