// bench-search: PCMove with the fast search and with the straightforward scan
// on fixed mid-game positions of the English word list, and the one-time cost
// of packing the list.
//
//   bench-search [--dict=PATH] [benchmark flags]
//
// PATH defaults to data/dicts/dict_eng.txt below the working folder.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "search_setup.h"
#include "support/null_port.h"

namespace {

using namespace zarvek;

std::string gDict = "data/dicts/dict_eng.txt";
std::vector<SavedGame> gPositions;

// Seeds and word counts of the positions: early, middle and late games.
constexpr std::pair<std::uint32_t, int> kPositions[] = {
    {11, 6}, {12, 8}, {13, 10}, {14, 12}, {15, 14}};

void BM_PCMove(benchmark::State& state, bool literal) {
  const SavedGame& game = gPositions[static_cast<std::size_t>(state.range(0))];
  NullPort port;
  Zarvek z(port, 1);
  SetupSettings settings;
  settings.dict = gDict;
  settings.literal = literal;
  std::optional<Move> laid;
  for (auto _ : state) {
    state.PauseTiming();
    PutPosition(z, game, settings);
    state.ResumeTiming();
    laid.reset();
    PCMove(z, game.ActivePlayer, &laid);
  }
  state.SetLabel(laid ? laid->word : "none");
}

void BM_PackDictionary(benchmark::State& state) {
  NullPort port;
  Zarvek z(port, 1);
  z.DictPath = gDict;
  const auto words = DictionarySnapshot(z);
  for (auto _ : state) {
    z.packedDictionary.reset();
    benchmark::DoNotOptimize(PackedDictionaryFor(z, words));
  }
}

void Register() {
  NullPort port;
  for (const auto& [seed, words] : kPositions) {
    if (auto game = SelfPlayPosition(port, gDict, seed, words)) gPositions.push_back(*game);
  }
  const auto n = static_cast<std::int64_t>(gPositions.size());
  benchmark::RegisterBenchmark("PCMove/fast", BM_PCMove, false)
      ->DenseRange(0, n - 1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PCMove/literal", BM_PCMove, true)
      ->DenseRange(0, n - 1)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PackDictionary", BM_PackDictionary)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dict=", 7) == 0) {
      gDict = argv[i] + 7;
    } else {
      args.push_back(argv[i]);
    }
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  Register();
  if (gPositions.empty()) {
    std::cerr << "bench-search: no position could be played with " << gDict << "\n";
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
