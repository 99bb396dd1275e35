// Time of a dictionary lookup on a full word list: the cached lookup that a
// move acceptance makes, and a lookup that must read and parse the file.
// Usage: bench-dictionary [--dict=PATH] [benchmark flags]; PATH defaults to
// data/dicts/dict_eng.txt below the working folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/rules/dictionary.h"
#include "core/zarvek.h"
#include "support/null_port.h"

namespace {

using namespace zarvek;

std::string gDictPath = "data/dicts/dict_eng.txt";

// The last word of the list: a linear scan would have to pass every line.
std::string LastWord(Zarvek& z) {
  const auto& words = DictionaryWords(z);
  return words.empty() ? "" : words.back();
}

void BM_WordInDictionaryCached(benchmark::State& state) {
  NullPort port;
  Zarvek z(port, 1);
  z.DictPath = gDictPath;
  const std::string word = LastWord(z);
  if (word.empty()) return state.SkipWithError("dictionary is empty or missing");
  for (auto _ : state) benchmark::DoNotOptimize(WordInDictionary(z, word));
  state.SetLabel(word);
}
BENCHMARK(BM_WordInDictionaryCached);

void BM_WordInDictionaryAfterChange(benchmark::State& state) {
  NullPort port;
  Zarvek z(port, 1);
  z.DictPath = gDictPath;
  const std::string word = LastWord(z);
  if (word.empty()) return state.SkipWithError("dictionary is empty or missing");
  for (auto _ : state) {
    z.dictCache = DictionaryCache{};  // as if the file had changed
    benchmark::DoNotOptimize(WordInDictionary(z, word));
  }
  state.SetLabel(word);
}
BENCHMARK(BM_WordInDictionaryAfterChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--dict=")) {
      gDictPath = std::string(arg.substr(7));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
