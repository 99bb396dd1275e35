// Laying the chosen word from the computer's hand, and selecting it.
#include "core/computer/put_word.h"

#include <gtest/gtest.h>

#include "core/model/heap.h"
#include "core/model/move.h"
#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

// Lays a prepared move from a hand onto a small desk through PCPutWord, then checks the desk, the
// hand, the score, the recorded port calls and the word bounds left in the game state. Each test
// sets the desk and hand first, then fills the move with Best and adjusts it if needed. The last
// test calls PCSelectWord directly, to see the selecting step on its own.
class PutWordTest : public GameTest {
 protected:
  // The end is inclusive: five letters from 4 end at 8. A caption differs from its word letter
  // only where a star is laid.
  void Best(const std::string& word, const std::string& captions, int begin, int line) {
    best.word = word;
    best.captions = captions;
    best.begin = begin;
    best.end = begin + static_cast<int>(word.size()) - 1;
    best.line = line;
    best.vertical = false;
  }
  Move best;
  // Counts by background as well, since newly laid and older cells of one word are selected in
  // different colours.
  int Selected(Rgb background) const {
    int n = 0;
    for (const Cell& c : z.Label1) n += c.selected && c.backColor == background ? 1 : 0;
    return n;
  }
};

// C, D and E come from the hand around the desk's A and B.
TEST_F(PutWordTest, FillsOnlyTheEmptyCellsAndSelectsTheWholeWord) {
  // Row 8 already holds A at 5 and B at 7, so CADBE from 4 to 8 needs tiles only at 4, 6 and 8.
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", "....A.B........"});
  SetHand(2, "CQDE");
  Best("CADBE", "CADBE", 4, 8);
  PCPutWord(z, 2, best);
  EXPECT_EQ(port.CallsStartingWith("PlaySound|sounds\\sound2_1.wav|0").size(), 3u);
  EXPECT_EQ(IHaveNLetters(z, 2), 1);
  EXPECT_EQ(z.letter2[2].letter, "Q");
  for (const int x : {4, 6, 8}) EXPECT_EQ(z.Label1[CellIndex(x, 8)].State(), CellState::New);
  EXPECT_EQ(Selected(kGreenSelect), 3);
  EXPECT_EQ(Selected(kBlueSelect), 2);
  EXPECT_EQ(z.lblWord, "CADBE");
  // C on a letter-double square: 6 + 1 + 2 + 3 + 1.
  EXPECT_EQ(z.ScorePlayer2, 13);
  EXPECT_EQ(port.Messages().back(), "Word \"cadbe\" - 13 pts.");
  // Three pauses for the tiles laid and five for the letters selected.
  EXPECT_EQ(port.CallsStartingWith("Sleep|300").size(), 3u + 5u);
  EXPECT_EQ(z.FinBeginWord, 4);
  EXPECT_EQ(z.FinEndWord, 8);
  EXPECT_EQ(z.BeginWordY, 8);
}

TEST_F(PutWordTest, StarTakesTheFirstFreeSlotAndScoresNothing) {
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", ".......A......."});
  // Slot 0 is taken, so the new star must be recorded in slot 1, with its cell and the C it stands
  // for.
  z.ArrOfStarCoordinates[0] = "5";
  z.ArrOfStarValues[0] = "E";
  SetHand(1, "T*Q");
  Best("CAT", "*AT", 7, 8);
  PCPutWord(z, 1, best);
  EXPECT_EQ(z.Label1[CellIndex(7, 8)].caption, "*");
  EXPECT_EQ(z.ArrOfStarCoordinates[1], std::to_string(CellIndex(7, 8)));
  EXPECT_EQ(z.ArrOfStarValues[1], "C");
  EXPECT_EQ(z.letter1[2].letter, "");
  EXPECT_EQ(z.letter1[3].letter, "Q");
  EXPECT_EQ(z.ScorePlayer1, 0 + 1 + 1);
}

TEST_F(PutWordTest, LowerSlotOfTwoAlikeGivesUpItsTile) {
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", ".......A......."});
  SetHand(2, "XTT");
  Best("AT", "AT", 8, 8);
  PCPutWord(z, 2, best);
  EXPECT_EQ(z.letter2[2].letter, "");
  EXPECT_EQ(z.letter2[3].letter, "T");
}

TEST_F(PutWordTest, VerticalWordRunsDownItsColumn) {
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", ".......A......."});
  SetHand(2, "TQ");
  Best("AT", "AT", 8, 8);
  best.vertical = true;
  PCPutWord(z, 2, best);
  EXPECT_EQ(z.Label1[CellIndex(8, 9)].caption, "T");
  EXPECT_TRUE(z.FlagVertical);
  EXPECT_EQ(z.BeginWordX, 8);
}

TEST_F(PutWordTest, SelectingWithoutADirectionDoesNothing) {
  SetDesk({".a............."});
  // The bounds name a real, occupied cell, so nothing being selected comes from the unset
  // direction and not from an empty range.
  z.FinBeginWord = 2;
  z.FinEndWord = 2;
  z.BeginWordY = 1;
  PCSelectWord(z, z.screen(), 300, "A");
  EXPECT_FALSE(z.Label1[CellIndex(2, 1)].selected);
  EXPECT_EQ(z.lblWord, "");
  EXPECT_TRUE(port.CallsStartingWith("Sleep").empty());
}

}  // namespace
}  // namespace zarvek::testing
