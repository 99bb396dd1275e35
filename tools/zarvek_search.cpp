// zarvek-search: one PCMove on a saved game, for analysis and timing.
//
//   zarvek-search [--player N] [--tactic T] [--iq P] [--min-len L] [--pure-rule]
//                 [--no-ret-stars] [--repeat K] [--literal] SAVE DICT
//
// Prints the word laid ("WORD DIR LINE BEGIN END POINTS CAPTIONS", or "none")
// and "search_ms: X", the median wall time of K runs of PCMove, each on the
// game as loaded. The dictionary is read and packed before the first timed
// run, as the game has it in memory from one move to the next. Writes no file.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/model/cp1251.h"
#include "core/storage/files.h"
#include "search_setup.h"
#include "support/null_port.h"

namespace {

using namespace zarvek;

struct Options {
  std::optional<int> player;
  SetupSettings search;
  int repeat = 1;
  std::string save;
};

void Usage() {
  std::cerr << "usage: zarvek-search [--player N] [--tactic T] [--iq P] [--min-len L] "
               "[--pure-rule] [--no-ret-stars] [--repeat K] [--literal] SAVE DICT\n";
}

std::optional<int> Number(const char* text, int lo, int hi) {
  try {
    std::size_t used = 0;
    const int n = std::stoi(text, &used);
    if (text[used] != '\0' || n < lo || n > hi) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

// nullopt (after the usage line) when the command line is wrong.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](int lo, int hi) -> std::optional<int> {
      if (i + 1 >= argc) return std::nullopt;
      return Number(argv[++i], lo, hi);
    };
    std::optional<int> n = 0;
    if (arg == "--player") {
      o.player = n = value(1, 2);
    } else if (arg == "--tactic") {
      n = value(0, 3);
      o.search.tactic = n.value_or(0);
    } else if (arg == "--iq") {
      n = value(1, 100);
      o.search.iq = n.value_or(0);
    } else if (arg == "--min-len") {
      n = value(2, 15);
      o.search.minLen = n.value_or(0);
    } else if (arg == "--repeat") {
      n = value(1, 100000);
      o.repeat = n.value_or(0);
    } else if (arg == "--pure-rule") {
      o.search.pureRule = true;
    } else if (arg == "--no-ret-stars") {
      o.search.retStars = false;
    } else if (arg == "--literal") {
      o.search.literal = true;
    } else if (!arg.empty() && arg[0] == '-') {
      n = std::nullopt;
    } else {
      files.push_back(arg);
    }
    if (!n) {
      Usage();
      return std::nullopt;
    }
  }
  if (files.size() != 2) {
    Usage();
    return std::nullopt;
  }
  o.save = files[0];
  o.search.dict = files[1];
  return o;
}

// The points of the word as PCMove logged it: "N) word points".
std::string LoggedPoints(const Zarvek& z, const Move& m, const std::string& before, int number) {
  const std::string head = "\r\n" + std::to_string(number) + ") " + LowerCase1251(m.word) + " ";
  const std::size_t at = z.txtWords.find(head, before.size());
  if (at == std::string::npos) return "0";
  const std::size_t from = at + head.size();
  return z.txtWords.substr(from, z.txtWords.find_first_not_of("0123456789", from) - from);
}

std::string ResultLine(const Zarvek& z, const std::optional<Move>& laid, const SavedGame& game) {
  if (!laid) return "none";
  const Move& m = *laid;
  return m.word + (m.vertical ? " V " : " H ") + std::to_string(m.line) + " " +
         std::to_string(m.begin) + " " + std::to_string(m.end) + " " +
         LoggedPoints(z, m, game.txtWords, game.WordNumber) + " " + m.captions;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> o = ParseOptions(argc, argv);
  if (!o) return 2;
  const std::optional<std::string> bytes = ReadWholeFile(o->save);
  std::string error = "cannot be read";
  const std::optional<SavedGame> game = bytes ? ParseSavedGame(*bytes, &error) : std::nullopt;
  if (!game) {
    std::cerr << "zarvek-search: " << o->save << ": " << error << "\n";
    return 1;
  }
  NullPort port;
  Zarvek z(port, 1);
  std::vector<double> ms;
  std::string line;
  for (int k = 0; k < o->repeat; ++k) {
    PutPosition(z, *game, o->search);
    const int player = o->player.value_or(game->ActivePlayer);
    const auto start = std::chrono::steady_clock::now();
    std::optional<Move> laid;
    PCMove(z, player, &laid);
    const auto stop = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    if (k == 0) line = ResultLine(z, laid, *game);
  }
  std::cout << line << "\n";
  std::printf("search_ms: %.3f\n", Median(ms));
  return 0;
}
