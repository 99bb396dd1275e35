#include "core/rules/word_list_upgrade.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <unordered_set>
#include <vector>

#include "core/model/cp1251.h"
#include "core/storage/fields.h"

namespace zarvek {

namespace {

using Keys = std::unordered_set<std::string>;

bool HasHighBytes(std::string_view item) {
  return std::any_of(item.begin(), item.end(), [](char c) { return (c & 0x80) != 0; });
}

// UTF-8 never passes for code page 1251: the game's letters (192..255)
// cannot follow one another as UTF-8.
bool IsUtf8Word(std::string_view item) {
  return HasHighBytes(item) && IsWellFormedUtf8(item);
}

// As the dictionary compares it: a code page 1251 word folds its case in the
// code page, a UTF-8 one by its letters where the code page has them all.
std::string KeyOf(std::string_view item) {
  if (!IsUtf8Word(item)) return UpperCase1251(item);
  const std::optional<std::string> letters = Utf8ToCp1251Exactly(item);
  return letters ? UpperCase1251(*letters) : std::string(item);
}

// As the game appends it; a UTF-8 item keeps its bytes.
std::string LineOf(std::string_view item) {
  return '"' + (IsUtf8Word(item) ? std::string(item) : LowerCase1251(item)) + "\"\r\n";
}

template <typename Use>
void ForEachWord(std::string_view bytes, Use use) {
  FieldReader reader(bytes);
  while (const auto item = reader.NextView()) {
    const std::string_view word = TrimBlanks(*item);
    if (!word.empty()) use(word);
  }
}

Keys KeysOf(std::string_view bytes) {
  Keys keys;
  ForEachWord(bytes, [&](std::string_view word) { keys.insert(KeyOf(word)); });
  return keys;
}

// The player's words met so far, as places in the copy (of less than 4 GB,
// the dictionary's size limit is far below): a copy may hold millions of
// them, and a set of strings would take gigabytes.
class SeenWords {
 public:
  // Sized for every item the copy can hold, so that it never grows.
  explicit SeenWords(std::string_view copy) : copy_(copy), slots_(SlotsFor(copy)) {}

  // False when a word of the same key was met before.
  bool Insert(std::string_view item, const std::string& key) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
    const std::uint64_t hash = std::hash<std::string>{}(key) | 1;  // 0 marks a free slot
    Slot* slot = Find(hash, &key);
    if (slot->hash != 0) return false;
    *slot = {hash, static_cast<std::uint32_t>(item.data() - copy_.data()),
             static_cast<std::uint32_t>(item.size())};
    ++count_;
    return true;
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t offset = 0, size = 0;
  };

  // The slot holding the key, or the free one where it belongs; without a
  // key, the first free slot for the hash.
  Slot* Find(std::uint64_t hash, const std::string* key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.hash == 0) return &slot;
      if (key && slot.hash == hash && KeyOf(copy_.substr(slot.offset, slot.size)) == *key) {
        return &slot;
      }
    }
  }

  // At most one item per line end or comma, and one more at the end.
  static std::size_t SlotsFor(std::string_view copy) {
    const auto ends =
        std::count_if(copy.begin(), copy.end(), [](char c) { return c == '\n' || c == ','; });
    return std::bit_ceil((static_cast<std::size_t>(ends) + 1) * 4 / 3 + 16);
  }

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.hash != 0) *Find(slot.hash, nullptr) = slot;
    }
  }

  std::string_view copy_;
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

constexpr std::string_view kRecordMark = "#shipped ";

// The line that names the shipped list a record was made for.
std::string RecordLineFor(std::string_view shipped) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : shipped) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(kRecordMark) + std::to_string(shipped.size()) + " " + hex + "\r\n";
}

struct Record {
  std::string_view forList;  // the line naming the list, empty when it has none
  std::string_view words;
};

Record ReadRecord(std::string_view bytes) {
  if (!bytes.starts_with(kRecordMark)) return {{}, bytes};
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) return {bytes, {}};
  return {bytes.substr(0, end + 1), bytes.substr(end + 1)};
}

}  // namespace

UpgradedWordList MergeWordLists(std::string_view oldShipped, std::string_view newShipped,
                                std::string_view playerCopy, std::string_view playerAdded) {
  const std::string recordLine = RecordLineFor(newShipped);
  const Record record = ReadRecord(playerAdded);
  const Keys shipped = KeysOf(newShipped);
  const Keys known = KeysOf(oldShipped);
  const Keys recorded = KeysOf(record.words);
  // Not the player's unless recorded: a word of the list the copy came from;
  // after a merge that stopped on the way, also a word of the new list (the
  // player cannot have added one since, the game adds only missing words).
  const bool newCounts = oldShipped.empty() || record.forList == recordLine;
  const auto fromShipped = [&](const std::string& key) {
    return known.contains(key) || (newCounts && shipped.contains(key));
  };
  UpgradedWordList merged{std::string(newShipped), recordLine};
  if (!merged.copy.empty() && merged.copy.back() != '\n') merged.copy += "\r\n";
  SeenWords seen(playerCopy);
  ForEachWord(playerCopy, [&](std::string_view word) {
    const std::string key = KeyOf(word);
    const bool players = recorded.contains(key) || !fromShipped(key);
    if (!players || !seen.Insert(word, key)) return;  // shipped, or added twice
    const std::string line = LineOf(word);
    merged.added += line;
    if (!shipped.contains(key)) merged.copy += line;
  });
  return merged;
}

}  // namespace zarvek
