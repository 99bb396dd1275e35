// make-positions: saved games in the middle of a game, for benchmarks.
//
//   make-positions DICT OUTDIR COUNT [SEED]
//
// Lets the computer play itself from seeded deals on the English letters with
// DICT as the dictionary, stops each game after 6 to 14 words and writes it
// as OUTDIR/position_NN.sav.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "core/storage/files.h"
#include "search_setup.h"
#include "support/null_port.h"

int main(int argc, char** argv) {
  using namespace zarvek;
  if (argc < 4 || argc > 5) {
    std::cerr << "usage: make-positions DICT OUTDIR COUNT [SEED]\n";
    return 2;
  }
  const std::string dict = argv[1];
  const std::filesystem::path out = argv[2];
  const int count = std::stoi(argv[3]);
  const std::uint32_t seed = argc == 5 ? static_cast<std::uint32_t>(std::stoul(argv[4])) : 1;
  std::filesystem::create_directories(out);
  NullPort port;
  int written = 0;
  for (std::uint32_t game = 0; written < count && game < 10u * count; ++game) {
    std::mt19937 rng(seed + game);
    const int words = std::uniform_int_distribution<int>(6, 14)(rng);
    const auto position = SelfPlayPosition(port, dict, seed * 7919 + game, words);
    if (!position) continue;
    char name[32];
    std::snprintf(name, sizeof name, "position_%02d.sav", ++written);
    if (!ReplaceFileAtomically((out / name).string(), WriteSavedGame(*position))) {
      std::cerr << "make-positions: cannot write " << (out / name).string() << "\n";
      return 1;
    }
  }
  std::cout << written << " positions in " << out.string() << "\n";
  return written == count ? 0 : 1;
}
