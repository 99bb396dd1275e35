// The parsed dictionary file kept between calls, with the file's size and
// modification time at reading so that a change on disk is noticed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvek {

// The words of one reading of the file: in file order for the computer's
// scan, and hashed for lookups. Shared so that a scan which yields to the
// event loop can keep its words while the cache is refreshed under it.
struct DictionaryContents {
  std::vector<std::string> words;  // upper case, outer blanks removed
  // Open addressing over word numbers (0 a free bucket): a lookup table
  // without a second copy or an allocation per word, which a list of
  // millions of words would pay for in seconds.
  std::vector<std::uint64_t> buckets;

  // Builds `buckets` from `words`.
  void Index();
  bool Contains(std::string_view word) const;
};

struct DictionaryCache {
  std::string path;  // DictPath as the game writes it
  bool valid = false;
  // A stamp this close to the moment of reading may still change without the
  // stamp changing (coarse file-system clocks), so such a reading is checked
  // again next time.
  bool settled = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type mtime{};
  bool endsWithLineEnd = true;
  // The last item opens a quote that the file never closes.
  bool endsInOpenQuote = false;
  std::size_t count = 0;  // words in the file
  // Null while only the words have been counted.
  std::shared_ptr<const DictionaryContents> contents;
};

}  // namespace zarvek
