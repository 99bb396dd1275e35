// bench-moves: the strongest level's move generator (every legal move of a
// position, as moves per second) and its choice of a move, static and
// simulated on one thread, on self-played mid-game positions of both
// languages.
//
//   bench-moves [--data=FOLDER] [benchmark flags]
//
// FOLDER defaults to data/dicts below the working folder.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "core/computer/moves.h"
#include "core/computer/strongest.h"
#include "search_setup.h"
#include "support/null_port.h"

namespace {

using namespace zarvek;

std::string gData = "data/dicts";

// A self-played position together with the word list and language number it was played with, which
// Prepare needs to set the game up again.
struct Sample {
  SavedGame game;
  std::string dict;
  int language = 0;
};
// Filled by Register before the benchmarks run; each benchmark's argument is an index into it.
std::vector<Sample> gSamples;

// Seeds and word counts of the positions: early, middle and late games.
constexpr std::pair<std::uint32_t, int> kPositions[] = {{21, 4}, {22, 8}, {23, 12}, {24, 16}};

// Members are initialised in the order declared, and `z` is built from `port`, so `port` must stay
// first.
struct Prepared {
  NullPort port;
  Zarvek z{port, 1};
  SearchWords words;
};

// The words come last because they are derived from the game and its settings, which the lines
// before put in place. Callers run this ahead of their timed loop, so its cost is not measured.
void Prepare(Prepared& p, const Sample& s) {
  SetupSettings settings;
  settings.dict = s.dict;
  PutPosition(p.z, s.game, settings);
  p.z.FlagSelLanguage = s.language;
  p.words = SearchWordsOf(p.z, SearchSettingsOf(p.z), p.z);
}

void BM_GenerateMoves(benchmark::State& state) {
  Prepared p;  // the hand of the player to move
  Prepare(p, gSamples[static_cast<std::size_t>(state.range(0))]);
  StrongRules rules = RulesOf(p.z, p.words.pack, false, false, p.z.BonusPoints);
  // All 64 bits of each block are set, so this mask rules out no item of the pack.
  rules.usable.assign(rules.pack->itemBlocks, ~std::uint64_t{0});
  const StrongBoard board = BoardOf(p.z);
  const Hand& slots = p.z.ActivePlayer == 1 ? p.z.letter1 : p.z.letter2;
  std::string hand;
  for (int j = 1; j <= kHandSlots; ++j) hand += slots[j].letter;
  std::vector<StrongMove> moves;
  std::int64_t total = 0;
  for (auto _ : state) {
    // Keeps each pass's count to its own moves. The capacity stays, so later passes seldom pay for
    // allocation.
    moves.clear();
    GenerateMoves(rules, board, hand, moves);
    total += static_cast<std::int64_t>(moves.size());
  }
  // kIsRate divides the total by the measured time, while the label gives one pass: 500 moves a
  // pass over 1000 passes in 2 s show as 250000 moves/s.
  state.counters["moves/s"] =
      benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(moves.size()) + " moves");
}

// budgetMs and threads of the strongest level: 0 threads is every core.
void BM_Choice(benchmark::State& state, bool simulate, int budgetMs, int threads) {
  Prepared p;
  const Sample& s = gSamples[static_cast<std::size_t>(state.range(0))];
  Prepare(p, s);
  StrongSettings settings;
  settings.language = s.language;
  settings.simulate = simulate;
  settings.budgetMs = budgetMs;
  settings.threads = threads;
  // Of the budgets registered below, 1500 turns the cap on, while 0 and 20 leave it off.
  settings.timeCap = budgetMs > 100;
  SearchHooks quiet;
  StrongChoice choice;
  for (auto _ : state) choice = StrongestMove(p.z, s.game.ActivePlayer, p.words, settings, quiet);
  // `choice` is overwritten in each iteration, so the counter and the label describe the last one,
  // not a sum.
  state.counters["deals"] = choice.simulations;
  state.SetLabel(choice.move ? "a word" : "none");
}

void Register() {
  NullPort port;
  for (const Language lang : {Language::English, Language::Russian}) {
    const int language = LanguageNumber(lang);
    const bool russian = lang == Language::Russian;
    const std::string dict = gData + (russian ? "/dict_rus.txt" : "/dict_eng.txt");
    for (const auto& [seed, words] : kPositions) {
      SelfPlay play;
      play.dict = dict;
      play.russian = russian;
      play.words = words;
      // A position that could not be played is left out, so the indices have no gaps. Two
      // languages with four positions each give at most eight samples, English first.
      if (auto game = SelfPlayPosition(port, play, seed))
        gSamples.push_back({*game, dict, language});
    }
  }
  const auto n = static_cast<std::int64_t>(gSamples.size());
  benchmark::RegisterBenchmark("GenerateMoves", BM_GenerateMoves)->DenseRange(0, n - 1);
  // The values after the function are bound to simulate, budgetMs and threads; the range then runs
  // the benchmark once for each sample index.
  benchmark::RegisterBenchmark("Choice/static", BM_Choice, false, 0, 1)
      ->DenseRange(0, n - 1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Choice/strongest-20ms-1-thread", BM_Choice, true, 20, 1)
      ->DenseRange(0, n - 1)
      ->Unit(benchmark::kMillisecond);
  // One fixed iteration keeps the library from repeating a choice with a budget of 1500 ms to fill
  // its minimum time.
  benchmark::RegisterBenchmark("Choice/strongest-default-every-core", BM_Choice, true, 1500, 0)
      ->DenseRange(0, n - 1)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Choice/strongest-default-1-thread", BM_Choice, true, 1500, 1)
      ->DenseRange(0, n - 1)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data=", 7) == 0) {
      // Skips the seven characters of "--data="; if the flag is repeated, the last one wins. Other
      // arguments, with the program name still first, go on to the library.
      gData = argv[i] + 7;
    } else {
      args.push_back(argv[i]);
    }
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  // Must follow the loop above, since it reads gData, and come before the run, which needs the
  // registered names. The self-play happens here, outside any timing.
  Register();
  if (gSamples.empty()) {
    std::cerr << "bench-moves: no position could be played with the word lists in " << gData
              << "\n";
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
