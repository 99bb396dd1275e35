// The match tool's bookkeeping: paired deals, the levels' names, the
// summary and its interval, and one real paired deal.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "match_run.h"

namespace zarvek::match {
namespace {

TEST(MatchDeals, PairedGamesShareADealWithTheSeatsSwapped) {
  for (int g = 0; g < 20; g += 2) {
    const DealSeat first = DealOf(7, g);
    const DealSeat second = DealOf(7, g + 1);
    EXPECT_EQ(first.dealSeed, second.dealSeed);
    EXPECT_EQ(first.seatOfA, 1);
    EXPECT_EQ(second.seatOfA, 2);
    EXPECT_NE(first.dealSeed, DealOf(7, g + 2).dealSeed);
    EXPECT_NE(first.dealSeed, DealOf(8, g).dealSeed);
  }
}

TEST(MatchLevels, NamesAndStrengths) {
  struct Case {
    const char* text;
    bool valid;
    int tactic;
    int strength;
  };
  for (const Case c :
       {Case{"points", true, 1, 100}, Case{"ratio@1", true, 0, 1}, Case{"spend@55", true, 2, 55},
        Case{"longest@100", true, 3, 100}, Case{"points@0", false, 0, 0},
        Case{"points@101", false, 0, 0}, Case{"points@7x", false, 0, 0},
        Case{"points@", false, 0, 0}, Case{"Points", false, 0, 0}, Case{"", false, 0, 0}}) {
    SCOPED_TRACE(c.text);
    const std::optional<Level> level = ParseLevel(c.text);
    ASSERT_EQ(level.has_value(), c.valid);
    if (!level) continue;
    EXPECT_EQ(level->tactic, c.tactic);
    EXPECT_EQ(level->strength, c.strength);
    EXPECT_EQ(ParseLevel(level->Name())->kind, level->kind);  // the name reads back
    EXPECT_EQ(ParseLevel(level->Name())->tactic, c.tactic);
  }
}

// Two pairs scoring 1 and 1/4: mean 5/8, sample deviation 0.375 * sqrt(2),
// standard error 0.375.
TEST(MatchTally, IntervalOfThePairsOnKnownCases) {
  EXPECT_NEAR(Interval95({1.0, 0.25}), 1.96 * 0.375, 1e-12);
  std::vector<double> split(60, 1.0);
  split.insert(split.end(), 40, 0.0);  // p = 0.6 over 100 pairs
  EXPECT_NEAR(Interval95(split), 1.96 * std::sqrt(0.24 * 100 / 99 / 100), 1e-12);
  EXPECT_EQ(Interval95({0.5}), 0);
}

TEST(MatchTally, SummaryCountsEveryGameAsLevelASawIt) {
  // A pair won and drawn, a pair lost and won.
  const std::vector<Outcome> games = {{300, 250, 10, 10, 20, 5, true},
                                      {280, 280, 12, 11, 24, 6, true},
                                      {200, 260, 9, 10, 18, 5, true},
                                      {310, 300, 11, 11, 22, 6, true}};
  const Summary s = Summarise(games);
  EXPECT_EQ(s.games, 4);
  EXPECT_EQ(s.wins, 2);
  EXPECT_EQ(s.draws, 1);
  EXPECT_EQ(s.losses, 1);
  EXPECT_DOUBLE_EQ(s.rate, 2.5 / 4);
  EXPECT_NEAR(s.interval, Interval95({0.75, 0.5}), 1e-12);
  EXPECT_DOUBLE_EQ(s.spread, (50 + 0 - 60 + 10) / 4.0);
  EXPECT_DOUBLE_EQ(s.msPerTurnA, 84.0 / 42);
  const std::string line = SummaryLine(s);
  EXPECT_NE(line.find("wins 2 draws 1 losses 1"), std::string::npos) << line;
  EXPECT_NE(line.find("win 62.5% \u00b1"), std::string::npos) << line;
  EXPECT_NE(line.find("spread +0.0"), std::string::npos) << line;
}

class MatchGameTest : public ::testing::Test {
 protected:
  MatchGameTest() {
    rules.dict = std::string(ZARVEK_DATA_DIR) + "/dicts/dict_eng.txt";
    std::string error;
    words = PrepareWords(rules, &error);
  }
  MatchRules rules;
  std::shared_ptr<const MatchWords> words;
};

// The deal is the same whoever sits where; a seeded game replays exactly;
// the game runs to its end by the game's own rules.
TEST_F(MatchGameTest, PairedDealGivesEachLevelTheOtherSeat) {
  ASSERT_TRUE(words);
  const Level points = *ParseLevel("points");
  const Level longest = *ParseLevel("longest");
  const DealSeat deal = DealOf(1, 0);
  const GameResult first = PlayGame(*words, rules, {points, longest}, deal.dealSeed);
  const GameResult second = PlayGame(*words, rules, {longest, points}, deal.dealSeed);
  EXPECT_EQ(first.seats[0].firstRack, second.seats[0].firstRack);
  EXPECT_EQ(first.seats[1].firstRack, second.seats[1].firstRack);
  EXPECT_EQ(first.seats[0].firstRack.size(), 7u);
  for (const GameResult& game : {first, second}) {
    EXPECT_TRUE(game.finished);
    EXPECT_GT(game.seats[0].score + game.seats[1].score, 100);
    EXPECT_GE(game.seats[0].turns, game.seats[1].turns);  // seat 1 moves first
    EXPECT_LE(game.seats[0].turns, game.seats[1].turns + 1);
  }
  const GameResult again = PlayGame(*words, rules, {points, longest}, deal.dealSeed);
  EXPECT_EQ(again.seats[0].score, first.seats[0].score);
  EXPECT_EQ(again.seats[1].score, first.seats[1].score);
  EXPECT_EQ(OutcomeOf(second, 2).scoreA, second.seats[1].score);
  EXPECT_EQ(OutcomeOf(second, 2).scoreB, second.seats[0].score);
}

// The strongest level simulates a fixed count a move, never stopped by the
// clock, so a loaded machine plays the same games.
TEST_F(MatchGameTest, MatchOutcomesDoNotDependOnTheThreads) {
  ASSERT_TRUE(words);
  MatchPlan plan;
  plan.a = *ParseLevel("strongest");
  plan.b = *ParseLevel("ratio@50");
  plan.games = 2;
  plan.seed = 5;
  rules.budgetMs = 2;
  plan.rules = rules;
  plan.threads = 1;
  const std::vector<Outcome> one = PlayMatch(*words, plan);
  plan.threads = 2;
  const std::vector<Outcome> two = PlayMatch(*words, plan);
  ASSERT_EQ(one.size(), 2u);
  for (std::size_t g = 0; g < one.size(); ++g) {
    EXPECT_EQ(one[g].scoreA, two[g].scoreA);
    EXPECT_EQ(one[g].scoreB, two[g].scoreB);
  }
}

}  // namespace
}  // namespace zarvek::match
