// The dictionary file of the current language. Parsing a large word list on
// every lookup is too slow for the computer's search, so the parsed words are
// kept in memory; every call first compares the file's size and modification
// time with those of the last reading, so words appended by the game or by a
// text editor are seen by the very next call.
#include "core/rules/dictionary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "core/console/console.h"
#include "core/model/cp1251.h"
#include "core/storage/fields.h"
#include "core/storage/files.h"
#include "core/zarvek.h"

namespace zarvek {

namespace fs = std::filesystem;

namespace {

// File-system clocks can be as coarse as two seconds.
constexpr auto kStampResolution = std::chrono::seconds(2);

struct FileStamp {
  std::uintmax_t size = 0;
  fs::file_time_type mtime{};
};

std::optional<FileStamp> StampOf(const std::string& path) {
  const std::string native = NativePath(path);
  std::error_code ec;
  FileStamp stamp;
  stamp.size = fs::file_size(native, ec);
  if (ec) return std::nullopt;
  stamp.mtime = fs::last_write_time(native, ec);
  if (ec) return std::nullopt;
  return stamp;
}

const std::shared_ptr<const DictionaryContents>& EmptyContents() {
  static const auto empty = std::make_shared<const DictionaryContents>();
  return empty;
}

// At most one item per line end or comma, and one more at the end.
std::size_t MostItems(std::string_view bytes) {
  return static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(),
                                                [](char c) { return c == '\n' || c == ','; })) +
         1;
}

// Calls `use` with each word of the file, outer blanks removed; returns
// whether the last item opens a quote that the file never closes.
template <typename Use>
bool ForEachWord(std::string_view bytes, Use use) {
  FieldReader reader(bytes);
  while (const auto item = reader.NextView()) {
    const std::string_view word = TrimBlanks(*item);
    if (!word.empty()) use(word);  // a blank line is not a word
  }
  return reader.LastWasQuoted() && !reader.LastQuoteClosed();
}

std::shared_ptr<const DictionaryContents> ParseDictionary(std::string_view bytes,
                                                          bool& endsInOpenQuote) {
  auto contents = std::make_shared<DictionaryContents>();
  contents->words.reserve(MostItems(bytes));
  endsInOpenQuote = ForEachWord(bytes, [&](std::string_view item) {
    std::string& word = contents->words.emplace_back(item);
    for (char& c : word) c = ToUpper1251(c);
  });
  contents->words.shrink_to_fit();
  contents->Index();
  return contents;
}

std::size_t CountWords(std::string_view bytes, bool& endsInOpenQuote) {
  std::size_t count = 0;
  endsInOpenQuote = ForEachWord(bytes, [&](std::string_view) { ++count; });
  return count;
}

bool IsCurrent(const DictionaryCache& cache, const std::string& path, const FileStamp& stamp) {
  return cache.valid && cache.settled && cache.path == path && cache.size == stamp.size &&
         cache.mtime == stamp.mtime;
}

void ForgetDictionary(Zarvek& z) {
  z.dictCache = DictionaryCache{};
  z.dictCache.contents = EmptyContents();
}

// An unreadable dictionary is an empty one; the console says so once per path.
void TreatAsEmpty(Zarvek& z, bool tooLarge = false) {
  ForgetDictionary(z);
  if (z.dictReported.insert(z.DictPath).second) {
    AddCommentToConsole(z, tooLarge ? "Dictionary " + z.DictPath + " is too large to read."
                                    : "Cannot read dictionary " + z.DictPath + ".");
  }
}

// The stamp is taken before reading: a change during the read then shows up
// as a different stamp next time. Without `keepWords` only the words are
// counted, which is all that start-up needs and many times cheaper; they are
// read again when a word is first looked up.
void ReadDictionary(Zarvek& z, const FileStamp& stamp, bool keepWords) {
  if (stamp.size > kMaxDictionaryBytes) return TreatAsEmpty(z, true);
  bool tooLarge = false;
  const std::optional<std::string> bytes =
      ReadFileStart(z.DictPath, static_cast<std::size_t>(kMaxDictionaryBytes), &tooLarge);
  if (!bytes || tooLarge) return TreatAsEmpty(z, tooLarge);
  z.dictReported.erase(z.DictPath);
  DictionaryCache& cache = z.dictCache;
  cache.path = z.DictPath;
  cache.valid = true;
  cache.size = stamp.size;
  cache.mtime = stamp.mtime;
  cache.settled = fs::file_time_type::clock::now() - stamp.mtime > kStampResolution;
  cache.endsWithLineEnd = bytes->empty() || bytes->back() == '\n' || bytes->back() == '\r';
  if (keepWords) {
    cache.contents = ParseDictionary(*bytes, cache.endsInOpenQuote);
    cache.count = cache.contents->words.size();
  } else {
    cache.contents = nullptr;
    cache.count = CountWords(*bytes, cache.endsInOpenQuote);
  }
}

// The cache made current for the file; with `needWords` it holds the words.
void RefreshDictionary(Zarvek& z, bool needWords) {
  const std::optional<FileStamp> stamp = StampOf(z.DictPath);
  if (!stamp) {
    TreatAsEmpty(z);
  } else if (!IsCurrent(z.dictCache, z.DictPath, *stamp) || (needWords && !z.dictCache.contents)) {
    ReadDictionary(z, *stamp, needWords);
  }
}

const DictionaryContents& CurrentDictionary(Zarvek& z) {
  RefreshDictionary(z, true);
  return *z.dictCache.contents;
}

// A failed append may have written part of the line; cut it off so that the
// next append does not run on from half a word.
void UndoPartialAppend(const std::string& path, const std::optional<FileStamp>& before) {
  const std::optional<FileStamp> after = StampOf(path);
  if (!after || (before && after->size <= before->size)) return;
  std::error_code ec;
  if (before) {
    fs::resize_file(NativePath(path), before->size, ec);
  } else {
    fs::remove(NativePath(path), ec);
  }
}

// A bucket: the word's hash in the high half, so that most probes need not
// read the word they pass; its number + 1 in the low half.
std::uint64_t BucketFor(std::uint64_t hash, std::size_t number) {
  return (hash & 0xFFFFFFFF00000000u) | (number + 1);
}

bool SameHash(std::uint64_t bucket, std::uint64_t hash) {
  return (bucket >> 32) == (hash >> 32);
}

std::size_t NumberIn(std::uint64_t bucket) {
  return static_cast<std::size_t>(bucket & 0xFFFFFFFFu) - 1;
}

// Hashes are taken a few words ahead, and their buckets fetched, so that the
// table's cache misses overlap instead of following each other.
constexpr std::size_t kAhead = 8;

}  // namespace

void DictionaryContents::Index() {
  buckets.assign(std::bit_ceil(words.size() + words.size() / 2 + 2), 0);
  const std::size_t mask = buckets.size() - 1;
  std::array<std::uint64_t, kAhead> hashes{};
  const auto hashOf = [&](std::size_t i) {
    const std::uint64_t hash = std::hash<std::string_view>{}(words[i]);
    __builtin_prefetch(&buckets[hash & mask]);
    return hash;
  };
  for (std::size_t i = 0; i < std::min(kAhead, words.size()); ++i) hashes[i] = hashOf(i);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::uint64_t hash = hashes[i % kAhead];
    if (i + kAhead < words.size()) hashes[i % kAhead] = hashOf(i + kAhead);
    std::size_t at = hash & mask;
    while (buckets[at] != 0 &&
           !(SameHash(buckets[at], hash) && words[NumberIn(buckets[at])] == words[i])) {
      at = (at + 1) & mask;
    }
    if (buckets[at] == 0) buckets[at] = BucketFor(hash, i);
  }
}

bool DictionaryContents::Contains(std::string_view word) const {
  if (buckets.empty()) return false;
  const std::size_t mask = buckets.size() - 1;
  const std::uint64_t hash = std::hash<std::string_view>{}(word);
  for (std::size_t at = hash & mask; buckets[at] != 0; at = (at + 1) & mask) {
    if (SameHash(buckets[at], hash) && words[NumberIn(buckets[at])] == word) return true;
  }
  return false;
}

bool WordInDictionary(Zarvek& z, const std::string& word) {
  const std::string key = UpperCase1251(TrimBlanks(word));
  const DictionaryContents& dict = CurrentDictionary(z);
  return !key.empty() && dict.Contains(key);
}

int SizeOfDict(Zarvek& z) {
  RefreshDictionary(z, false);
  return static_cast<int>(z.dictCache.count);
}

bool AddWordToDic(Zarvek& z, const std::string& word) {
  RefreshDictionary(z, false);
  const std::optional<FileStamp> before = StampOf(z.DictPath);
  std::string line;
  // A file edited by hand may lack its last line end, or even the quote
  // that closes its last item, which would swallow the word.
  if (before && before->size > 0 && z.dictCache.valid) {
    if (z.dictCache.endsInOpenQuote) line += '"';
    if (z.dictCache.endsInOpenQuote || !z.dictCache.endsWithLineEnd) line += "\r\n";
  }
  line += '"' + LowerCase1251(word) + "\"\r\n";
  if (!AppendToFile(z.DictPath, line)) {
    UndoPartialAppend(z.DictPath, before);
    ForgetDictionary(z);
    return false;
  }
  ForgetDictionary(z);
  return true;
}

const std::vector<std::string>& DictionaryWords(Zarvek& z) {
  return CurrentDictionary(z).words;
}

std::shared_ptr<const DictionaryContents> DictionarySnapshot(Zarvek& z) {
  CurrentDictionary(z);
  return z.dictCache.contents;
}

}  // namespace zarvek
