// The judge of a move as a value: every refusal in its order, the points of
// an accepted move, stars, and moves that could not come from the hand.
#include "core/rules/judge.h"

#include <gtest/gtest.h>

#include <set>

#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

// "CAT" across the centre row at 7..9, a stray "S" at (10, 9).
const std::initializer_list<const char*> kCatDesk = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "......CAT......", ".........S.....", "...............",
    "...............", "...............", "...............", "...............", "...............",
};

// One move with the position it is tried on and the verdict expected. Refused moves expect 0
// points.
struct JudgeCase {
  const char* name;
  bool catDesk;  // else the empty desk of a first move
  const char* hand;
  Move move;
  bool crosswordRule;
  Refusal refusal;
  int points;
};

// After the direction come the line, here row y, and the first and last column: "CAT" at (7, 8)
// gives 8, 7, 9. The end follows from the word and not from the captions, so a case can pass
// captions of another length.
Move Across(const char* word, const char* captions, int x, int y) {
  const int length = static_cast<int>(std::string(word).size());
  return Move{word, false, y, x, x + length - 1, captions, 0};
}
// For a word going down the line is column x and the ends are rows: "TO" at (9, 8) gives 9, 8, 9.
Move Down(const char* word, const char* captions, int x, int y) {
  const int length = static_cast<int>(std::string(word).size());
  return Move{word, true, x, y, y + length - 1, captions, 0};
}

class JudgeTest : public GameTest {
 protected:
  // Sets up the position and judges the move. CreateArrDesk follows SetDesk because it builds
  // ArrDesk from the desk just laid. The word list gets "cat" with a blank on each side, which is
  // what makes CAT a used word. Without catDesk nothing is laid, so the desk must already be
  // empty.
  Verdict Judge(const JudgeCase& c) {
    if (c.catDesk) {
      SetDesk(kCatDesk);
      CreateArrDesk(z);
      z.FlagMostFirstMove = false;
      z.txtWords = "\r\n1) cat 5";
    }
    SetHand(1, c.hand);
    const std::set<std::string> words = {"CAT", "CATS", "AT", "TO", "ATE"};
    return JudgeMove(z, 1, c.move, c.crosswordRule,
                     [&](const std::string& w) { return words.contains(w); });
  }
};

TEST_F(JudgeTest, EachCheckRefusesInItsTurnAndAnAcceptedMoveIsScored) {
  // Points follow from the letters: CAT gives 5 and 2 with a star for its C, so C counts 3, and
  // the S of CATS adds 1. In the two TO cases the T is on the desk and the O lands at (9, 9),
  // beside the stray S at (10, 9), so the rule flag alone decides. "CAT" from column 14 would end
  // at 16, past the 15 columns.
  const JudgeCase cases[] = {
      {"first word on the centre", false, "CATXXXX", Across("CAT", "CAT", 7, 8), false,
       Refusal::None, 5},
      {"first word off the centre", false, "CATXXXX", Across("CAT", "CAT", 1, 1), false,
       Refusal::FirstMoveCentre, 0},
      {"unknown word", false, "TACXXXX", Across("TAC", "TAC", 7, 8), false, Refusal::UnknownWord,
       0},
      {"a star is worth nothing", false, "*ATXXXX", Across("CAT", "*AT", 7, 8), false,
       Refusal::None, 2},
      {"no desk letter", true, "ATXXXXX", Across("AT", "AT", 1, 1), false, Refusal::UseDeskLetter,
       0},
      {"extends a desk word", true, "SXXXXXX", Across("CATS", "CATS", 7, 8), false, Refusal::None,
       6},
      {"played already", true, "ATXXXXX", Down("CAT", "CAT", 7, 8), false, Refusal::WordInUse, 0},
      {"touches a letter beside it, rule on", true, "OXXXXXX", Down("TO", "TO", 9, 8), true,
       Refusal::Crossword, 0},
      {"touches a letter beside it, rule off", true, "OXXXXXX", Down("TO", "TO", 9, 8), false,
       Refusal::None, 3},
      {"unknown comes before played", true, "AXXXXXX", Down("CA", "CA", 7, 8), false,
       Refusal::UnknownWord, 0},
      {"a letter the hand lacks", true, "XXXXXXX", Across("CATS", "CATS", 7, 8), false,
       Refusal::NotPlayable, 0},
      {"a caption unlike the desk", true, "SXXXXXX", Across("COTS", "COTS", 7, 8), false,
       Refusal::NotPlayable, 0},
      {"a caption unlike the word", false, "CATXXXX", Across("CAT", "CAX", 7, 8), false,
       Refusal::NotPlayable, 0},
      {"no letter laid", true, "XXXXXXX", Across("CAT", "CAT", 7, 8), false, Refusal::NotPlayable,
       0},
      {"off the desk", false, "CATXXXX", Across("CAT", "CAT", 14, 8), false, Refusal::NotPlayable,
       0},
      {"captions and word of other lengths", false, "CATXXXX", Across("CAT", "CA", 7, 8), false,
       Refusal::NotPlayable, 0},
      {"an empty hand", false, "", Across("CAT", "CAT", 7, 8), false, Refusal::NotPlayable, 0},
  };
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Position before = z;
    const Verdict v = Judge(c);
    EXPECT_EQ(v.refusal, c.refusal);
    EXPECT_EQ(v.points, c.points);
    // Puts back just the Position part of z, so the desk, hand and word list of one case do not
    // leak into the next. Cases on the empty desk rely on it.
    static_cast<Position&>(z) = before;
  }
}

TEST_F(JudgeTest, ThePositionJudgedIsLeftAsItWas) {
  SetDesk(kCatDesk);
  CreateArrDesk(z);
  SetHand(1, "*XXXXXX");
  const Position before = z;
  const auto any = [](const std::string&) { return true; };
  // The star stands for the S at (10, 8), the one new letter. The move has to be accepted, since a
  // refused one might stop before it touches anything and the checks below would prove little.
  ASSERT_TRUE(JudgeMove(z, 1, Across("CATS", "CAT*", 7, 8), false, any).Accepted());
  EXPECT_EQ(z.ArrDesk, before.ArrDesk);
  EXPECT_EQ(z.ArrOfStarCoordinates, before.ArrOfStarCoordinates);
  EXPECT_EQ(z.Label1[CellIndex(10, 8)].caption, "");
  EXPECT_EQ(z.letter1[1].letter, "*");
}

TEST_F(JudgeTest, AStarNeedsAFreeStarSlot) {
  // All three slots are taken. The same move on a position with free slots is accepted in the
  // table above, and any word passes here, so the refusal comes from the stars.
  z.ArrOfStarCoordinates = {"1", "2", "3"};
  z.ArrOfStarValues = {"A", "B", "C"};
  SetHand(1, "*ATXXXX");
  const auto any = [](const std::string&) { return true; };
  EXPECT_EQ(JudgeMove(z, 1, Across("CAT", "*AT", 7, 8), false, any).refusal, Refusal::NotPlayable);
}

// On a laid desk the marking is read too: the run from the first to the last
// marked or New cell, every cell of it marked.
TEST_F(JudgeTest, TheMarkingGivesTheMoveAndAnUnmarkedLetterRefusesIt) {
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", "......CaT......"});
  z.FlagGorizontal = true;
  z.BeginWordY = 8;
  const auto any = [](const std::string&) { return true; };
  Refusal why = Refusal::None;
  // No cell is selected yet, so the run is the New "a" at column 8 alone.
  ASSERT_EQ(MarkedMove(z, "A", &why), (Move{"A", false, 8, 8, 8, "A", 0}));
  // Selecting the Old C stretches the run to 7..8, but the New cell at 8 is itself not selected.
  // JudgeLaidMove therefore names that cell as unmarked and answers WordIncomplete, even though
  // the word passed has three letters and the run two cells.
  z.Label1[CellIndex(7, 8)].selected = true;
  const std::optional<Move> m = MarkedMove(z, "CAT", &why);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->begin, 7);
  EXPECT_EQ(m->end, 8);
  // JudgeLaidMove gets a position whose ArrDesk matches the cells, so it is built after SetDesk
  // and before judging.
  CreateArrDesk(z);
  const Verdict v = JudgeLaidMove(z, *m, false, any);
  EXPECT_EQ(v.refusal, Refusal::WordIncomplete);
  EXPECT_EQ(v.unmarked, std::vector<int>{CellIndex(8, 8)});

  // Both directions at once are refused like an unclear direction. A failed MarkedMove returns no
  // move and leaves the reason in why.
  z.FlagVertical = true;
  EXPECT_FALSE(MarkedMove(z, "CAT", &why));
  EXPECT_EQ(why, Refusal::NoDirection);
  z.FlagVertical = false;
  // 10 lies past columns 7 and 8, which hold the marked and the New cell, so no run is found.
  z.FinBeginWord = 10;
  EXPECT_FALSE(MarkedMove(z, "CAT", &why));
  EXPECT_EQ(why, Refusal::NothingMarked);
}

}  // namespace
}  // namespace zarvek::testing
