// make-positions: saved games for benchmarks, in the middle or at the end of
// a game, in English or Russian.
//
//   make-positions [--lang eng|rus] [--stage mid|end|any] [--stars N]
//                  DICT OUTDIR COUNT [SEED]
//
// Lets the computer play itself from seeded deals with DICT as the
// dictionary and writes each position as OUTDIR/position_NN.sav. A middle
// game stops after 6 to 14 words; an end game once the heap is empty and 0
// to 3 more turns are played; `any` takes either, half and half. With
// --stars, 0 to N slots of the side to move (N at most 3) become stars, as
// after a star was taken back: the slow cases of the search.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/storage/files.h"
#include "search_setup.h"
#include "support/null_port.h"
#include "tool_args.h"

namespace {

using namespace zarvek;

enum class Stage { Middle, End, Any };

struct Options {
  bool russian = false;
  Stage stage = Stage::Middle;
  int stars = 0;
  std::string dict;
  std::filesystem::path out;
  int count = 0;
  std::uint32_t seed = 1;
};

void Usage() {
  std::cerr << "usage: make-positions [--lang eng|rus] [--stage mid|end|any] [--stars N] "
               "DICT OUTDIR COUNT [SEED]\n";
}

// nullopt (after the usage line) when the command line is wrong.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  std::vector<std::string> rest;
  bool ok = true;
  for (int i = 1; i < argc && ok; ++i) {
    const std::string arg = argv[i];
    const std::string value = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--lang") {
      ok = value == "eng" || value == "rus";
      o.russian = value == "rus";
      ++i;
    } else if (arg == "--stage") {
      ok = value == "mid" || value == "end" || value == "any";
      o.stage = value == "end" ? Stage::End : value == "any" ? Stage::Any : Stage::Middle;
      ++i;
    } else if (arg == "--stars") {
      const auto n = Number(value, 0, 3);
      ok = n.has_value();
      o.stars = static_cast<int>(n.value_or(0));
      ++i;
    } else if (!arg.empty() && arg[0] == '-') {
      ok = false;
    } else {
      rest.push_back(arg);
    }
  }
  const auto count = rest.size() >= 3 ? Number(rest[2], 0, 999) : std::nullopt;
  const auto seed = rest.size() == 4 ? Number(rest[3], 0, 0xFFFFFFF) : std::optional<long>(1);
  if (!ok || rest.size() < 3 || rest.size() > 4 || !count || !seed) {
    Usage();
    return std::nullopt;
  }
  o.dict = rest[0];
  o.out = rest[1];
  o.count = static_cast<int>(*count);
  o.seed = static_cast<std::uint32_t>(*seed);
  return o;
}

// The position of one game, drawn from its own seed.
SelfPlay PlayOf(const Options& o, std::mt19937& rng) {
  auto draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  SelfPlay play;
  play.dict = o.dict;
  play.russian = o.russian;
  play.words = draw(6, 14);
  play.end = o.stage == Stage::End || (o.stage == Stage::Any && draw(0, 1) == 1);
  play.turnsAfterHeap = draw(0, 3);
  play.stars = draw(0, o.stars);
  return play;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> o = ParseOptions(argc, argv);
  if (!o) return 2;
  std::filesystem::create_directories(o->out);
  NullPort port;
  int written = 0;
  for (std::uint32_t game = 0; written < o->count && game < 10u * o->count; ++game) {
    std::mt19937 rng(o->seed + game);
    const SelfPlay play = PlayOf(*o, rng);
    const auto position = SelfPlayPosition(port, play, o->seed * 7919 + game);
    if (!position) continue;
    char name[32];
    std::snprintf(name, sizeof name, "position_%02d.sav", ++written);
    if (!ReplaceFileAtomically((o->out / name).string(), WriteSavedGame(*position))) {
      std::cerr << "make-positions: cannot write " << (o->out / name).string() << "\n";
      return 1;
    }
  }
  std::cout << written << " positions in " << o->out.string() << "\n";
  return written == o->count ? 0 : 1;
}
