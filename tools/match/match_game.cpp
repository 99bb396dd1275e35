#include "match_game.h"

#include <chrono>
#include <filesystem>

#include "core/computer/full_turn.h"
#include "core/computer/leave.h"
#include "core/computer/search_fast.h"
#include "core/computer/strong_turn.h"
#include "core/flow/language.h"
#include "core/flow/turns.h"
#include "core/model/alphabet.h"
#include "core/model/game_record.h"
#include "core/rules/dictionary.h"
#include "core/zarvek.h"
#include "support/null_port.h"

namespace zarvek::match {

namespace {

// Far more turns than a game can hold: every turn lays a tile or counts a pass.
constexpr int kMaxTurns = 1000;

// A match game ends as the window's does (EndOfGame: no player to move, the
// higher score wins), but counts in no statistics and keeps no file.
void Uncounted(Zarvek&) {}

void SetUp(Zarvek& z, const MatchWords& words, const MatchRules& rules) {
  z.FlagSelLanguage = rules.russian ? 1 : 0;
  InitLanguage(z);
  z.DictPath = rules.dict;
  z.dictCache = words.dictCache;
  static_cast<ComputerState&>(z) = words.computer;
  z.PointsLimit = rules.pointsLimit;
  z.FlagPlaySound = false;
  z.steps.GameFinished = Uncounted;
}

// A game is single-threaded: the match spreads its games over the cores. The
// simulations a move are the budget's fixed count, with no stop by the
// clock, so that a match replays exactly however loaded the machine is.
void Install(Zarvek& z, const Level& level, const MatchRules& rules) {
  z.PCTactic = level.kind == Kind::Tactic ? level.tactic : kStrongestTactic;
  z.PC_IQ = level.strength;
  z.StrongBudgetMs = rules.budgetMs;
  z.StrongThreads = 1;
  z.StrongSimulate = level.kind == Kind::Strongest;
  z.StrongTimeCap = false;
}

std::string LeavesBesideWords(const MatchRules& rules, const Alphabet& alphabet) {
  if (!rules.leaves.empty()) return rules.leaves;
  const std::string name =
      alphabet.language == Language::Russian ? "leave_rus.txt" : "leave_eng.txt";
  return (std::filesystem::path(rules.dict).parent_path() / name).string();
}

}  // namespace

std::shared_ptr<const MatchWords> PrepareWords(const MatchRules& rules, std::string* error) {
  NullPort port;
  Zarvek z(port, 1);
  z.FlagSelLanguage = rules.russian ? 1 : 0;
  InitLanguage(z);
  z.DictPath = rules.dict;
  const std::shared_ptr<const DictionaryContents> contents = DictionarySnapshot(z);
  if (!contents || SizeOfDict(z) == 0) {
    *error = rules.dict + ": no words can be read";
    return nullptr;
  }
  PackedDictionaryFor(z, contents);
  auto words = std::make_shared<MatchWords>();
  const Alphabet& alphabet = *BuiltInAlphabet(z.FlagSelLanguage);
  z.leaveTable = std::make_shared<const LeaveTable>(
      LoadLeaveTable(LeavesBesideWords(rules, alphabet), alphabet, &words->leaveNote));
  z.leaveLanguage = z.FlagSelLanguage;
  words->dictCache = z.dictCache;
  words->computer = z;
  return words;
}

GameResult PlayGame(const MatchWords& words, const MatchRules& rules,
                    const std::array<Level, 2>& seats, std::uint32_t dealSeed, TurnWatch* watch) {
  NullPort port;
  Zarvek z(port, dealSeed);
  SetUp(z, words, rules);
  z.FlagGameMode = GameMode::OnePlayer;
  NewPCGame(z);
  GameResult result;
  for (int p = 1; p <= 2; ++p) result.seats[p - 1].firstRack = RackOf(z, p);
  // Each seat keeps its own sample of the dictionary between its moves.
  std::array<std::shared_ptr<const TriedIndex>, 2> tried;
  for (int turn = 0; z.ActivePlayer == 1 || z.ActivePlayer == 2; ++turn) {
    if (turn == kMaxTurns) {
      result.finished = false;
      break;
    }
    const int p = z.ActivePlayer;
    SeatPlay& seat = result.seats[p - 1];
    Install(z, seats[p - 1], rules);
    z.triedIndex = tried[p - 1];
    if (watch != nullptr) watch->Before(z, p);
    const auto start = std::chrono::steady_clock::now();
    PCFullMove(z, p);
    if (watch != nullptr) watch->After(z, p);
    seat.ms +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++seat.turns;
    tried[p - 1] = z.triedIndex;
  }
  result.seats[0].score = z.ScorePlayer1;
  result.seats[1].score = z.ScorePlayer2;
  return result;
}

}  // namespace zarvek::match
