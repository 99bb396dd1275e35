// How candidates are ranked under the four tactics, and what is recorded.
#include "core/computer/pc_tactic.h"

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
  PCAnalyseTactic(z, 3, 2, 2, "CAT");
  EXPECT_EQ(z.BestWord, "CAT");
  EXPECT_EQ(z.BestCaptions, "*AT");
  EXPECT_TRUE(z.BestHorizontal);
  EXPECT_FALSE(z.BestVertical);
  EXPECT_EQ(z.BestLine, 3);
  EXPECT_EQ(z.BestBegin, 6);
  EXPECT_EQ(z.BestEnd, 8);
  EXPECT_DOUBLE_EQ(z.BestKey1, 2);
}

TEST_F(AnalyseTest, WithoutADirectionNothingIsStoredNotEvenTheKeys) {
  for (const bool both : {false, true}) {
    z.FlagGorizontal = both;
    z.FlagVertical = both;
    PCAnalyseTactic(z, 3, 10, 2, "CAT");
    EXPECT_EQ(z.BestWord, "");
    EXPECT_DOUBLE_EQ(z.BestKey1, 0);
  }
}

}  // namespace
}  // namespace zarvek::testing
