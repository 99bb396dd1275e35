// The packed dictionary of the fast search. It is rebuilt whenever the
// dictionary hands out a new reading of its file, which it does after every
// change of the file, an append included.
#include <algorithm>

#include "core/computer/search_fast.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

void PackItem(PackedDictionary& p, const std::string& item) {
  p.length.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(item.size(), 255)));
  p.start.push_back(static_cast<std::uint32_t>(p.letters.size()));
  std::uint32_t mask = 0;
  if (item.size() <= 15) {
    for (const char c : item) {
      const auto byte = static_cast<std::uint8_t>(c);
      p.letters.push_back(byte);
      mask |= 1u << (byte & 31);
    }
  }
  p.mask.push_back(mask);
}

std::shared_ptr<const PackedDictionary> Pack(std::shared_ptr<const DictionaryContents> words) {
  auto p = std::make_shared<PackedDictionary>();
  const std::vector<std::string>& items = words->words;
  p->length.reserve(items.size());
  p->mask.reserve(items.size());
  p->start.reserve(items.size());
  for (const std::string& item : items) PackItem(*p, item);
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
