// zarvek-match: paired games between two computer levels, on every core.
//
//   zarvek-match --a LEVEL --b LEVEL [--games N] [--lang eng|rus] [--seed S]
//                [--budget-ms M] [--threads T] [--points-limit P] [--dict FILE]
//                [--leaves FILE] [--quiet] [--list]
//
// Plays N games (N even: each deal twice, the seats swapped) by the game's
// own rules and prints one line: the games, A's wins, draws and losses, its
// win rate with a 95 % interval, the mean spread (A's score less B's) and
// the time per move (a whole turn) of each level. Progress goes to stderr;
// --list first prints each game: its number, A's seat, both scores and turns.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "match_run.h"
#include "tool_args.h"

namespace {

using namespace zarvek::match;
using zarvek::NumberInto;

struct Options {
  MatchPlan plan;
  std::string dict;
  bool quiet = false;
  bool list = false;
};

void Usage(std::ostream& out) {
  out << "usage: zarvek-match --a LEVEL --b LEVEL [--games N] [--lang eng|rus] [--seed S]\n"
         "                    [--budget-ms M] [--threads T] [--points-limit P] [--dict FILE]\n"
         "                    [--leaves FILE] [--quiet] [--list]\n"
         "LEVEL is a name, optionally with a strength of 1..100 (the slider's percentage of\n"
         "the dictionary): points@70. The names:\n";
  for (const LevelName& n : LevelNames()) {
    std::string name = n.name;
    name.resize(12, ' ');
    out << "  " << name << n.means << "\n";
  }
  out << "N is even (default 2); the threads default to every core, each game on one.\n"
         "M is the time a move of static and strongest (default 100); their leave table is\n"
         "the one beside the word list unless --leaves names another.\n";
}

// nullopt when the command line is wrong; `help` when --help was asked.
std::optional<Options> ParseOptions(int argc, char** argv, bool* help) {
  Options o;
  o.plan.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::optional<Level> a, b;
  bool ok = true;
  for (int i = 1; i < argc && ok; ++i) {
    const std::string arg = argv[i];
    const std::string value = i + 1 < argc ? argv[i + 1] : "";
    auto number = [&](long lo, long hi, auto& field) {
      NumberInto(value, lo, hi, field, ok);
      ++i;
    };
    if (arg == "--help") {
      *help = true;
      return std::nullopt;
    } else if (arg == "--a" || arg == "--b") {
      (arg == "--a" ? a : b) = ParseLevel(value);
      ok = (arg == "--a" ? a : b).has_value();
      ++i;
    } else if (arg == "--games") {
      number(2, 10'000'000, o.plan.games);
      ok = ok && o.plan.games % 2 == 0;
    } else if (arg == "--lang") {
      ok = value == "eng" || value == "rus";
      o.plan.rules.russian = value == "rus";
      ++i;
    } else if (arg == "--seed") {
      number(0, 0xFFFFFFFFL, o.plan.seed);
    } else if (arg == "--budget-ms") {
      number(1, 600'000, o.plan.rules.budgetMs);
    } else if (arg == "--threads") {
      number(1, 1024, o.plan.threads);
    } else if (arg == "--points-limit") {
      number(0, 600, o.plan.rules.pointsLimit);
    } else if (arg == "--leaves") {
      o.plan.rules.leaves = value;
      ok = !value.empty();
      ++i;
    } else if (arg == "--dict") {
      o.dict = value;
      ok = !value.empty();
      ++i;
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (arg == "--list") {
      o.list = true;
    } else {
      ok = false;
    }
  }
  if (!ok || !a || !b) return std::nullopt;
  o.plan.a = *a;
  o.plan.b = *b;
  o.plan.rules.dict =
      o.dict.empty() ? zarvek::ShippedWordList(o.plan.rules.russian, ZARVEK_DATA_DIR) : o.dict;
  return o;
}

std::string Title(const MatchPlan& plan) {
  return plan.a.Name() + " vs " + plan.b.Name() + (plan.rules.russian ? " rus" : " eng") +
         " seed " + std::to_string(plan.seed) + " budget " + std::to_string(plan.rules.budgetMs) +
         " ms";
}

}  // namespace

int main(int argc, char** argv) {
  bool help = false;
  const std::optional<Options> o = ParseOptions(argc, argv, &help);
  if (help) {
    Usage(std::cout);
    return 0;
  }
  if (!o) {
    Usage(std::cerr);
    return 2;
  }
  std::string error;
  const auto words = PrepareWords(o->plan.rules, &error);
  if (!words) {
    std::cerr << "zarvek-match: " << error << "\n";
    return 1;
  }
  if (!words->leaveNote.empty()) std::cerr << "zarvek-match: " << words->leaveNote << "\n";
  const std::string title = Title(o->plan);
  Progress progress;
  if (!o->quiet) {
    progress = [&](int done, const std::vector<Outcome>& pairs) {
      std::cerr << title << ": " << done << "/" << o->plan.games << " played; "
                << SummaryLine(Summarise(pairs)) << "\n";
    };
  }
  const std::vector<Outcome> outcomes = PlayMatch(*words, o->plan, progress);
  for (std::size_t g = 0; o->list && g < outcomes.size(); ++g) {
    const Outcome& game = outcomes[g];
    std::printf("game %zu seat %d: %d-%d turns %d-%d\n", g, DealOf(o->plan.seed, int(g)).seatOfA,
                game.scoreA, game.scoreB, game.turnsA, game.turnsB);
  }
  const Summary summary = Summarise(outcomes);
  std::cout << title << ": " << SummaryLine(summary) << "\n";
  return summary.unfinished == 0 ? 0 : 1;
}
