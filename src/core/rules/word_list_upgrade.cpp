#include "core/rules/word_list_upgrade.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_set>

#include "core/model/cp1251.h"
#include "core/storage/fields.h"

namespace zarvek {

namespace {

using Keys = std::unordered_set<std::string>;

struct Word {
  std::string key;   // as the dictionary compares it
  std::string line;  // as it is written into the copy
};

bool HasHighBytes(std::string_view item) {
  return std::any_of(item.begin(), item.end(), [](char c) { return (c & 0x80) != 0; });
}

// A code page 1251 word folds its case in the code page. UTF-8 never passes
// for it: the game's letters (192..255) cannot follow one another as UTF-8.
Word WordOf(std::string_view item) {
  if (!HasHighBytes(item) || !IsWellFormedUtf8(item)) {
    return {UpperCase1251(item), '"' + LowerCase1251(item) + "\"\r\n"};
  }
  const std::optional<std::string> letters = Utf8ToCp1251Exactly(item);
  return {letters ? UpperCase1251(*letters) : std::string(item),
          '"' + std::string(item) + "\"\r\n"};
}

template <typename Use>
void ForEachWord(std::string_view bytes, Use use) {
  FieldReader reader(bytes);
  while (const auto item = reader.NextView()) {
    const std::string_view word = TrimBlanks(*item);
    if (!word.empty()) use(WordOf(word));
  }
}

Keys KeysOf(std::string_view bytes) {
  Keys keys;
  ForEachWord(bytes, [&](Word word) { keys.insert(std::move(word.key)); });
  return keys;
}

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
  Keys seen;
  ForEachWord(playerCopy, [&](Word word) {
    const bool players = recorded.contains(word.key) || !fromShipped(word.key);
    if (!players || !seen.insert(word.key).second) return;  // shipped, or added twice
    merged.added += word.line;
    if (!shipped.contains(word.key)) merged.copy += word.line;
  });
  return merged;
}

}  // namespace zarvek
