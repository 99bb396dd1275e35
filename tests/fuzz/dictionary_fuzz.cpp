// The dictionary reader on any file: the count, the word list and the
// lookups agree, and a word the game adds is found at once, whatever the
// file ended with.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/cp1251.h"
#include "core/rules/dictionary.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek;
  using namespace zarvek::fuzz;
  FuzzGame game;
  Zarvek& z = game.z;
  z.DictPath = ScratchFile("dict.txt", AsBytes(data, size));
  // An old file is read once; a fresh one would be read again on every call.
  std::filesystem::last_write_time(
      z.DictPath, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

  const std::vector<std::string> words = DictionaryWords(z);
  ZARVEK_FUZZ_CHECK(SizeOfDict(z) == static_cast<int>(words.size()));
  for (const std::string& word : words) {
    ZARVEK_FUZZ_CHECK(!word.empty());
    ZARVEK_FUZZ_CHECK(WordInDictionary(z, word));
    ZARVEK_FUZZ_CHECK(WordInDictionary(z, LowerCase1251(word)));
  }

  const std::string added = "qzxv";
  ZARVEK_FUZZ_CHECK(AddWordToDic(z, added));
  ZARVEK_FUZZ_CHECK(WordInDictionary(z, added));
  ZARVEK_FUZZ_CHECK(SizeOfDict(z) == static_cast<int>(words.size()) + 1);
  return 0;
}
