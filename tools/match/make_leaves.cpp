// make-leaves: the leave tables of the strongest level, from self-play.
//
//   make-leaves [--lang eng|rus] [--games N] [--seed S] [--threads T]
//               [--level LEVEL] [--dict FILE] [--leaves FILE] OUT
//
// Plays N games of LEVEL (default points, the greedy most-points tactic)
// against itself by the game's rules and records, for every turn after
// which the hand was refilled to seven, the tiles kept and the points of
// the same player's next turn. The fit (leave_fit.h) of those points gives
// each tile's value and what each pair adds, written to OUT in the leave
// table's format (zarvek-leave 1, code page 1251, CR LF).
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "core/model/alphabet.h"
#include "core/model/game_record.h"
#include "core/storage/files.h"
#include "core/zarvek.h"
#include "leave_fit.h"
#include "match_run.h"
#include "tool_args.h"

namespace {

using namespace zarvek;
using namespace zarvek::match;

// The tiles a player kept in a turn: its hand before, less the tiles laid
// on empty cells (a star as '*') and the letters given for stars taken back,
// plus those stars. Exchanges keep nothing and are not counted.
class LeaveWatch : public TurnWatch {
 public:
  void Before(const Zarvek& z, int player) override {
    rack_ = RackOf(z, player);
    score_ = player == 1 ? z.ScorePlayer1 : z.ScorePlayer2;
    records_ = z.record.size();
    for (std::size_t c = 0; c < kCells; ++c) desk_[c] = z.Label1[c].caption;
  }

  void After(const Zarvek& z, int player) override {
    const int points = (player == 1 ? z.ScorePlayer1 : z.ScorePlayer2) - score_;
    std::optional<std::string>& pending = pending_[static_cast<std::size_t>(player - 1)];
    if (pending) samples.push_back({*pending, static_cast<double>(points)});
    pending.reset();
    if (Exchanged(z, player) || IHaveNLettersOf(z, player) < kHandSlots) return;
    std::string leave = rack_;
    for (std::size_t c = 0; c < kCells; ++c) {
      const std::string& now = z.Label1[c].caption;
      if (now == desk_[c]) continue;
      if (desk_[c].empty()) Take(leave, now);  // laid this turn
      if (desk_[c] == "*") {                   // a star taken back for this letter
        Take(leave, now);
        leave += '*';
      }
    }
    pending = leave;
  }

  std::vector<LeaveSample> samples;

 private:
  static void Take(std::string& leave, const std::string& tile) {
    const std::size_t at = leave.find(tile);
    if (at != std::string::npos) leave.erase(at, 1);
  }
  bool Exchanged(const Zarvek& z, int player) const {
    for (std::size_t r = records_; r < z.record.size(); ++r) {
      if (z.record[r].player == player && z.record[r].kind == RecordedTurn::Kind::Exchange) {
        return true;
      }
    }
    return false;
  }
  static int IHaveNLettersOf(const Zarvek& z, int player) {
    const std::string rack = RackOf(z, player);
    return static_cast<int>(rack.size());
  }

  std::string rack_;
  int score_ = 0;
  std::size_t records_ = 0;
  std::array<std::string, kCells> desk_;
  std::array<std::optional<std::string>, 2> pending_;
};

struct Options {
  MatchRules rules;
  Level level;
  int games = 20000;
  std::uint32_t seed = 1;
  int threads = 1;
  std::string out;
};

void Usage() {
  std::cerr << "usage: make-leaves [--lang eng|rus] [--games N] [--seed S] [--threads T]\n"
               "                   [--level LEVEL] [--dict FILE] [--leaves FILE] OUT\n";
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  o.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string dict;
  bool ok = true;
  std::vector<std::string> rest;
  for (int i = 1; i < argc && ok; ++i) {
    const std::string arg = argv[i];
    const std::string value = i + 1 < argc ? argv[i + 1] : "";
    auto number = [&](long lo, long hi, auto& field) {
      NumberInto(value, lo, hi, field, ok);
      ++i;
    };
    if (arg == "--lang") {
      ok = value == "eng" || value == "rus";
      o.rules.russian = value == "rus";
      ++i;
    } else if (arg == "--games") {
      number(1, 10'000'000, o.games);
    } else if (arg == "--seed") {
      number(0, 0xFFFFFFFFL, o.seed);
    } else if (arg == "--threads") {
      number(1, 1024, o.threads);
    } else if (arg == "--level") {
      const auto level = ParseLevel(value);
      ok = level.has_value();
      if (level) o.level = *level;
      ++i;
    } else if (arg == "--leaves") {
      o.rules.leaves = value;
      ++i;
    } else if (arg == "--dict") {
      dict = value;
      ++i;
    } else if (!arg.empty() && arg[0] == '-') {
      ok = false;
    } else {
      rest.push_back(arg);
    }
  }
  if (!ok || rest.size() != 1) return std::nullopt;
  o.out = rest[0];
  o.rules.dict = !dict.empty() ? dict : ShippedWordList(o.rules.russian, ZARVEK_DATA_DIR);
  return o;
}

// Every tile of the language, by code: the star first.
std::string TilesOf(const Alphabet& alphabet) {
  std::string tiles = "*";
  for (int k = 1; k <= alphabet.letters; ++k) tiles += alphabet.LetterOfIndex(k);
  return tiles;
}

std::string TableText(const LeaveValues& values, const Options& o, std::size_t samples) {
  std::string text = "zarvek-leave 1\r\nlanguage ";
  text += o.rules.russian ? "rus" : "eng";
  text += "\r\n# make-leaves: " + std::to_string(o.games) + " games of " + o.level.Name() +
          " against itself, seed " + std::to_string(o.seed) + ", " + std::to_string(samples) +
          " leaves; a fresh hand's next turn scored ";
  char number[32];
  std::snprintf(number, sizeof number, "%.2f", values.intercept);
  text += number;
  text += "\r\n# tiles, then what each pair adds (a duplicate is a pair)\r\n";
  std::string seen = "# leaves holding each:";
  for (int size = 1; size <= 2; ++size) {
    for (const auto& [tiles, value] : values.tiles) {
      if (static_cast<int>(tiles.size()) != size) continue;
      std::snprintf(number, sizeof number, "%.2f", value);
      text += tiles + ' ' + number + "\r\n";
      seen += ' ' + tiles + ':' + std::to_string(values.seen.at(tiles));
    }
  }
  return text + seen + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> o = ParseOptions(argc, argv);
  if (!o) {
    Usage();
    return 2;
  }
  std::string error;
  const auto words = PrepareWords(o->rules, &error);
  if (!words) {
    std::cerr << "make-leaves: " << error << "\n";
    return 1;
  }
  std::vector<std::vector<LeaveSample>> perGame(static_cast<std::size_t>(o->games));
  ForEachGame(o->games, o->threads, [&](int g) {
    LeaveWatch watch;
    PlayGame(*words, o->rules, {o->level, o->level}, DealOf(o->seed, 2 * g).dealSeed, &watch);
    perGame[static_cast<std::size_t>(g)] = std::move(watch.samples);
  });
  std::vector<LeaveSample> samples;
  for (auto& game : perGame) samples.insert(samples.end(), game.begin(), game.end());
  const Alphabet& alphabet = o->rules.russian ? kRussianAlphabet : kEnglishAlphabet;
  const LeaveValues values = FitLeaves(samples, TilesOf(alphabet));
  if (!ReplaceFileAtomically(o->out, TableText(values, *o, samples.size()))) {
    std::cerr << "make-leaves: cannot write " << o->out << "\n";
    return 1;
  }
  std::cout << samples.size() << " leaves of " << o->games << " games; " << values.tiles.size()
            << " values in " << o->out << "\n";
  return 0;
}
