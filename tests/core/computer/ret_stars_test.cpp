// Taking back stars from the desk for letters of the computer's hand.
#include "core/computer/ret_stars.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

class RetStarsTest : public GameTest {
 protected:
  // A star standing for `letter` in slot `s` at cell (x, 8).
  void Star(int s, const std::string& letter, int x) {
    Cell& cell = z.Label1[CellIndex(x, 8)];
    cell.caption = "*";
    cell.foreColor = kWhite;
    cell.draggable = true;
    z.ArrOfStarValues[s] = letter;
    z.ArrOfStarCoordinates[s] = std::to_string(CellIndex(x, 8));
  }
};

TEST_F(RetStarsTest, SwitchedOffOnlyDisablesAndEnablesThePanel) {
  z.FlagPCRetStars = false;
  Star(0, "E", 5);
  SetHand(2, "E");
  PCRetStars(z, 2);
  EXPECT_EQ(z.letter2[1].letter, "E");
  EXPECT_EQ(z.Label1[CellIndex(5, 8)].caption, "*");
  EXPECT_TRUE(z.frmAddPanelEnabled);
  EXPECT_TRUE(port.Messages().empty());
}

// Two stars stand for E and the hand holds one E: the lower slot's star comes
// back, and the second call has nothing to give.
TEST_F(RetStarsTest, LowerStarSlotFirstAndOneLetterOnce) {
  Star(0, "E", 5);
  Star(2, "E", 9);
  SetHand(2, "QEZ");
  PCRetStars(z, 2);
  EXPECT_EQ(z.Label1[CellIndex(5, 8)].caption, "E");
  EXPECT_FALSE(z.Label1[CellIndex(5, 8)].draggable);
  EXPECT_EQ(z.Label1[CellIndex(5, 8)].State(), CellState::Old);
  EXPECT_EQ(z.ArrOfStarCoordinates[0], "");
  EXPECT_EQ(z.ArrOfStarValues[0], "");
  EXPECT_EQ(z.letter2[2].letter, "*");
  EXPECT_EQ(z.letter2[2].value, "");
  EXPECT_EQ(z.ScorePlayer2, 1);
  EXPECT_EQ(z.txtWords, "\r\n> 'e' (+1pts.)::pl2");
  EXPECT_FALSE(z.frmAddPanelEnabled);  // the search enables it again
  EXPECT_EQ(port.Messages(), std::vector<std::string>{"I return star"});
  EXPECT_EQ(port.CallsStartingWith("Sleep|100").size(), 10u);

  PCRetStars(z, 2);
  EXPECT_EQ(z.Label1[CellIndex(9, 8)].caption, "*");
  EXPECT_EQ(z.ScorePlayer2, 1);
  EXPECT_TRUE(z.frmAddPanelEnabled);
}

// While the slot blinks, its tile, letter and value vanish and come back
// together, five times, before the star takes the letter's place.
TEST_F(RetStarsTest, BlinkHidesTileLetterAndValueTogether) {
  Star(0, "N", 5);
  SetHand(2, "AN");
  std::string seen;
  port.onYield = [&] {
    const HandSlot& slot = z.letter2[2];
    if (slot.tileVisible != slot.captionsVisible) seen += '!';
    seen += slot.captionsVisible ? (slot.letter == "N" ? 'N' : '?') : '-';
  };
  PCRetStars(z, 2);
  std::string blinks;
  for (const char c : seen) {
    if (blinks.empty() || blinks.back() != c) blinks += c;
  }
  EXPECT_EQ(blinks.find('!'), std::string::npos) << seen;
  EXPECT_NE(blinks.find("-N-N-N-N-N"), std::string::npos) << seen;
  EXPECT_TRUE(z.letter2[2].captionsVisible);
  EXPECT_TRUE(z.letter2[2].tileVisible);
  EXPECT_EQ(z.letter2[2].letter, "*");
}

TEST_F(RetStarsTest, LowerHandSlotOfTwoAlikeGivesUpItsLetter) {
  Star(1, "Q", 5);
  SetHand(1, "AQQ");
  PCRetStars(z, 1);
  EXPECT_EQ(z.letter1[2].letter, "*");
  EXPECT_EQ(z.letter1[3].letter, "Q");
  EXPECT_EQ(z.ScorePlayer1, 10);
  EXPECT_EQ(z.txtWords, "\r\n> 'q' (+10pts.)::pl1");
}

TEST_F(RetStarsTest, ThreeCallsTakeBackThreeStars) {
  Star(0, "A", 3);
  Star(1, "B", 6);
  Star(2, "C", 9);
  SetHand(2, "CBA");
  for (int i = 0; i < 3; ++i) PCRetStars(z, 2);
  for (const int x : {3, 6, 9}) EXPECT_NE(z.Label1[CellIndex(x, 8)].caption, "*");
  EXPECT_EQ(z.Label1[CellIndex(3, 8)].caption, "A");
  EXPECT_EQ(z.ScorePlayer2, 1 + 3 + 3);
  EXPECT_EQ(port.Messages().size(), 3u);
  EXPECT_EQ(z.txtWords, "\r\n> 'a' (+1pts.)::pl2\r\n> 'b' (+3pts.)::pl2\r\n> 'c' (+3pts.)::pl2");
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(z.letter2[j].letter, "*");
}

TEST_F(RetStarsTest, StarSlotNamingNoCellIsLeftAlone) {
  SetHand(2, "E");
  z.ArrOfStarValues[0] = "E";
  z.ArrOfStarCoordinates[0] = "x7";
  z.ArrOfStarValues[1] = "E";
  z.ArrOfStarCoordinates[1] = "999";
  PCRetStars(z, 2);
  EXPECT_EQ(z.letter2[1].letter, "E");
  EXPECT_EQ(z.ScorePlayer2, 0);
}

}  // namespace
}  // namespace zarvek::testing
