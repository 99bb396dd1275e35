// The strongest level: its endgame search against plain minimax on small
// endgames, a seeded game that replays exactly whatever the threads do, and
// the level in the game (the tactic list, laying, an exchange).
#include "core/computer/strongest.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "computer_fixture.h"
#include "core/computer/endgame.h"
#include "core/computer/exchange.h"
#include "core/computer/search_fast.h"
#include "core/computer/strong_turn.h"
#include "core/flow/language.h"
#include "core/flow/turns.h"
#include "core/model/heap.h"
#include "core/move/laying.h"
#include "core/rules/dictionary.h"

namespace zarvek::testing {
namespace {

std::vector<std::string> RandomWords(std::mt19937& rng, int count, const std::string& letters,
                                     int longest) {
  std::uniform_int_distribution<int> len(2, longest);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(letters.size()) - 1);
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    std::string w;
    for (int k = len(rng); k > 0; --k) w += letters[static_cast<std::size_t>(pick(rng))];
    words.push_back(w);
  }
  return words;
}

std::string RandomTiles(std::mt19937& rng, const std::string& letters, int count) {
  std::uniform_int_distribution<int> pick(0, static_cast<int>(letters.size()) - 1);
  std::string tiles;
  for (int k = 0; k < count; ++k) tiles += letters[static_cast<std::size_t>(pick(rng))];
  return tiles;
}

using StrongestTest = ComputerTest;

// Hands of one to two tiles, now and then three (a star now and then) on a desk of a few
// words: the alpha-beta search, deepened step by step, gives the spread that
// trying every line of play gives.
TEST_F(StrongestTest, TheEndgameSearchMatchesExhaustionOnSmallEndgames) {
  int words = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    std::mt19937 rng(seed);
    const std::vector<std::string> list = RandomWords(rng, 16, "ABEOST", 4);
    UseWords(list);
    ClearDesk(z);
    MidGame();
    const std::string& w = list[0];
    for (std::size_t k = 0; k < w.size(); ++k)
      z.Label1[CellIndex(7 + static_cast<int>(k), 8)].caption.assign(1, w[k]);
    StrongRules rules = RulesOf(z, PackedDictionaryFor(z, DictionarySnapshot(z)), seed % 4 == 0,
                                false, 15 + static_cast<int>(seed % 3));
    rules.usable.assign(rules.pack->itemBlocks, ~std::uint64_t{0});
    EndgameState start;
    start.board = BoardOf(z);
    std::uniform_int_distribution<int> size(1, seed % 10 == 0 ? 3 : 2);
    start.hand[0] = RandomTiles(rng, "ABEOST*", size(rng));
    start.hand[1] = RandomTiles(rng, "ABEOST", size(rng));
    start.passes = static_cast<int>(seed % 3);
    SCOPED_TRACE("seed " + std::to_string(seed) + " hands " + start.hand[0] + "/" + start.hand[1]);
    const auto searched = SearchEndgame(rules, start, 1'000'000);
    ASSERT_TRUE(searched);
    EXPECT_TRUE(searched->exact);
    EXPECT_EQ(searched->spread, EndgameByExhaustion(rules, start));
    words += searched->move ? 1 : 0;
  }
  EXPECT_GT(words, 12);  // most endgames start with a word, not a pass
}

// The first fourteen turns of the strongest level against itself from a
// seed: the words and the points are the same in every run, with four worker threads
// racing over the simulations.
struct GameLog {
  std::string words;
  int score1 = 0;
  int score2 = 0;
  int turns = 0;
};

GameLog PlaySeededGame(const std::string& dict, std::uint32_t seed) {
  RecordingPort port;
  Zarvek z(port, seed);
  AssignEnglishTexts(z);
  InitLanguage(z);
  z.DictPath = dict;
  NewPCGame(z);
  z.FlagHideToTray = false;
  z.PCTactic = kStrongestTactic;
  z.StrongBudgetMs = 5;  // 40 deals: four candidates simulated
  z.StrongThreads = 4;
  z.StrongTimeCap = false;
  GameLog log;
  int player = 1;
  for (; log.turns < 14 && IHaveNLetters(z, player) > 0; ++log.turns) {
    const int before = IHaveNLetters(z, player);
    while (!PCMove(z, player).empty()) {
    }
    if (IHaveNLetters(z, player) == before) {
      if (++z.FlagEndGame >= 4) break;
      if (before == kHandSlots) PCChangeLetters(z, player);
    }
    AutoPressNext(z);
    player = 3 - player;
  }
  log.words = z.txtWords;
  log.score1 = z.ScorePlayer1;
  log.score2 = z.ScorePlayer2;
  return log;
}

TEST_F(StrongestTest, ASeededGameReplaysExactly) {
  std::mt19937 rng(5);
  UseWords(RandomWords(rng, 600, "AEIOSTRNLDCBPMG", 5));
  const GameLog first = PlaySeededGame(z.DictPath, 77);
  const GameLog second = PlaySeededGame(z.DictPath, 77);
  EXPECT_GT(first.score1 + first.score2, 80);
  EXPECT_EQ(first.turns, 14);
  EXPECT_EQ(first.words, second.words);
  EXPECT_EQ(first.score1, second.score1);
  EXPECT_EQ(first.score2, second.score2);
}

// A port whose every search yield is a tick of the game's one-second timer,
// and which keeps the progress line each time the bar is drawn.
class TickingPort : public RecordingPort {
 public:
  Zarvek* game = nullptr;
  std::vector<std::string> bars;
  void SearchYield() override {
    if (game) ++game->GradTicks;
  }
  void Refresh(View what) override {
    RecordingPort::Refresh(what);
    if (game && what == View::Progress) bars.push_back(game->lblComment);
  }
};

// The simulation runs for the whole budget, so the bar fills as it goes, as
// the scan's does.
TEST_F(StrongestTest, TheBarGrowsWhileTheLevelSimulates) {
  std::mt19937 rng(5);
  UseWords(RandomWords(rng, 600, "AEIOSTRNLDCBPMG", 5));
  TickingPort port;
  Zarvek game(port, 11);
  port.game = &game;
  AssignEnglishTexts(game);
  InitLanguage(game);
  game.DictPath = z.DictPath;
  NewPCGame(game);
  game.FlagHideToTray = false;
  game.PCTactic = kStrongestTactic;
  game.StrongBudgetMs = 40;
  game.StrongThreads = 1;
  PCMove(game, 1);
  ASSERT_FALSE(port.bars.empty());
  for (std::size_t k = 1; k < port.bars.size(); ++k)
    EXPECT_GE(port.bars[k].size(), port.bars[k - 1].size());
  // Part of the bar was shown before it was whole.
  EXPECT_LT(port.bars.front().size(), port.bars.back().size());
}

// Each simulated candidate gets at least ten deals: a small budget
// simulates fewer candidates, and one too small for two simulates none (a
// few deals made the level weaker than its own plan).
TEST_F(StrongestTest, EachSimulatedCandidateGetsTenDealsOrNoneIsSimulated) {
  std::mt19937 rng(5);
  UseWords(RandomWords(rng, 600, "AEIOSTRNLDCBPMG", 5));
  RecordingPort port;
  Zarvek game(port, 11);
  AssignEnglishTexts(game);
  InitLanguage(game);
  game.DictPath = z.DictPath;
  NewPCGame(game);
  game.PCTactic = kStrongestTactic;
  game.StrongThreads = 1;
  game.StrongTimeCap = false;
  struct Case {
    int budgetMs;  // two deals a millisecond on one thread
    int candidates;
    int simulations;
  };
  for (const Case c : {Case{4, 0, 0}, Case{9, 0, 0}, Case{10, 2, 20}, Case{25, 5, 50},
                       Case{40, 8, 80}, Case{100, 8, 200}}) {
    game.StrongBudgetMs = c.budgetMs;
    const SearchSettings settings = SearchSettingsOf(game);
    SearchHooks quiet;
    const StrongChoice choice =
        StrongestMove(game, 1, SearchWordsOf(game, settings, game), StrongSettingsOf(game), quiet);
    SCOPED_TRACE("budget " + std::to_string(c.budgetMs));
    EXPECT_TRUE(choice.move) << choice.exchange;
    EXPECT_EQ(choice.candidates, c.candidates);
    EXPECT_EQ(choice.simulations, c.simulations);
  }
}

}  // namespace
}  // namespace zarvek::testing
