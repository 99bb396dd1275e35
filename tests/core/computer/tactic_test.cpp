// How candidates are ranked under the four tactics, and what is recorded.
#include "core/computer/pc_tactic.h"
#include "core/computer/search_run.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

struct RankCase {
  int tactic;
  int pts;
  int letters;
  TacticKeys best;
  bool better;
  TacticKeys stored;  // when better
};

TEST(TacticImproves, RanksAsEachTacticSays) {
  const RankCase cases[] = {
      // 0: points per hand letter.
      {0, 6, 2, {2.5, 7}, true, {3, 7}},
      {0, 6, 2, {3, 0}, false, {}},
      // 1: points, then points per letter (fewer letters).
      {1, 8, 4, {7, 9}, true, {8, 2}},
      {1, 8, 2, {8, 2}, true, {8, 4}},
      {1, 8, 4, {8, 4}, false, {}},
      {1, 8, 4, {8, 2}, false, {}},
      // 2: points, then fewer points per letter (more letters).
      {2, 8, 4, {8, 4}, true, {8, 2}},
      {2, 8, 2, {8, 2}, false, {}},
      // 3: letters from the hand, then points; a first candidate always wins.
      {3, 0, 1, {0, 0}, true, {1, 0}},
      {3, 5, 3, {3, 5}, false, {}},
      {3, 6, 3, {3, 5}, true, {3, 6}},
      {3, 40, 2, {3, 5}, false, {}},
      // Anything else never ranks.
      {4, 99, 7, {0, 0}, false, {}},
      {-1, 99, 7, {0, 0}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tactic) + ": " + std::to_string(c.pts) + "/" +
                 std::to_string(c.letters));
    const auto keys = TacticImproves(c.tactic, c.pts, c.letters, c.best);
    ASSERT_EQ(keys.has_value(), c.better);
    if (!keys) continue;
    EXPECT_DOUBLE_EQ(keys->key1, c.stored.key1);
    EXPECT_DOUBLE_EQ(keys->key2, c.stored.key2);
  }
}

using AnalyseTest = GameTest;

TEST_F(AnalyseTest, RecordsTheCandidateOnTheDesk) {
  SetDesk({"...............", "...............", ".....*aT......."});
  z.FlagGorizontal = true;
  z.FinBeginWord = 6;
  z.FinEndWord = 8;
  z.BeginWordY = 3;
  SearchHooks quiet;
  SearchRun run(z, SearchSettings{}, quiet);
  PCAnalyseTactic(run, 3, 2, 2, "CAT");
  ASSERT_TRUE(run.best.has_value());
  EXPECT_EQ(run.best->word, "CAT");
  EXPECT_EQ(run.best->captions, "*AT");
  EXPECT_FALSE(run.best->vertical);
  EXPECT_EQ(run.best->line, 3);
  EXPECT_EQ(run.best->begin, 6);
  EXPECT_EQ(run.best->end, 8);
  EXPECT_DOUBLE_EQ(run.bestKeys.key1, 2);
}

TEST_F(AnalyseTest, WithoutADirectionNothingIsStoredNotEvenTheKeys) {
  for (const bool both : {false, true}) {
    z.FlagGorizontal = both;
    z.FlagVertical = both;
    SearchHooks quiet;
    SearchRun run(z, SearchSettings{}, quiet);
    PCAnalyseTactic(run, 3, 10, 2, "CAT");
    EXPECT_FALSE(run.best.has_value());
    EXPECT_DOUBLE_EQ(run.bestKeys.key1, 0);
  }
}

}  // namespace
}  // namespace zarvek::testing
