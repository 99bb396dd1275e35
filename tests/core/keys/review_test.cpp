// The review of a game stepped through: each turn's best word beside the
// one played, the points given up, and the scores turn by turn.
#include "core/keys/review.h"

#include <gtest/gtest.h>

#include "../move/play_fixture.h"
#include "core/flow/game_records.h"
#include "core/flow/history.h"
#include "core/flow/turns.h"
#include "core/model/hands.h"
#include "support/working_folder.h"

namespace zarvek::testing {
namespace {

class Review : public PlayTest {
 protected:
  // Stepping installs the game's language, which names its own word list:
  // the test's words are that list in a working folder of the test's own.
  void PlayTwoTurns() {
    z.DictPath = folder.File("dicts/dict_eng.txt");
    Dictionary({"\"at\"", "\"cat\"", "\"cow\"", "\"taxe\"", "\"ox\"", "\"toe\""});
    StartTwoPlayers("CATXOEE", "OWTEEAA");
    HeapOfTheRest();
    z.record.clear();
    ForgetHistory(z);
    NoteTurnStart(z);
    DropWord("AT", 8, 8, true);
    SelectAndSubmit(8, 8, 2, true);
    NextMove(z);
    NextMove(z);  // player 2 passes
  }

  WorkingFolder folder{0, 0};
};

TEST_F(Review, EachTurnShowsTheBestWordBesideThePlayedOne) {
  PlayTwoTurns();
  ReviewFirst(z);
  ToggleReview(z);
  ASSERT_TRUE(z.reviewing);
  const TurnReview first = ReviewOfTurn(z);
  ASSERT_TRUE(first.known);
  EXPECT_EQ(first.played, "at");
  EXPECT_EQ(first.playedPoints, 2);
  ASSERT_TRUE(first.best);
  EXPECT_GT(first.best->points, first.playedPoints);
  EXPECT_EQ(z.reviewPlayedCells, (std::vector<int>{CellIndex(8, 8), CellIndex(9, 8)}));
  EXPECT_EQ(z.hintCells, first.best->cells);
  const std::string text = ReviewText(z, first);
  EXPECT_NE(
      text.find("; played \"at\" 2 pts. (gave up " + std::to_string(first.best->points - 2) + ")"),
      std::string::npos)
      << text;
  EXPECT_TRUE(Shown(text));

  ReviewPlayAgain(z);
  const TurnReview pass = ReviewOfTurn(z);
  EXPECT_TRUE(pass.known);
  EXPECT_EQ(pass.played, "");
  EXPECT_EQ(pass.playedPoints, 0);
  EXPECT_TRUE(pass.cells.empty());

  ReviewLast(z);
  EXPECT_FALSE(ReviewOfTurn(z).known);
  ToggleReview(z);
  EXPECT_TRUE(z.hintCells.empty());
}

TEST_F(Review, ScoresByTurnFollowTheWholeLineOfPlay) {
  PlayTwoTurns();
  const ScoreLine atEnd = ScoresByTurn(z, z);
  EXPECT_EQ(atEnd.player1, (std::vector<int>{0, 2}));
  EXPECT_EQ(atEnd.player2, (std::vector<int>{0, 0}));
  ReviewFirst(z);
  const ScoreLine atStart = ScoresByTurn(z, z);
  EXPECT_EQ(atStart.player1, atEnd.player1);
  EXPECT_EQ(atStart.player2, atEnd.player2);
}

}  // namespace
}  // namespace zarvek::testing
