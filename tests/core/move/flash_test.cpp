// The word flash: its fade and the Old letters it leaves.
#include "core/move/flash.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

// Runs the flash on a marked word prepared by hand, without laying or submitting it. SetUp writes
// the state that Flash reads: the cells, the direction flags, the row and the first and last
// column, and the star's letter. One test then samples the colours round by round through onYield
// and checks the cells afterwards; the other sets both direction flags, which leaves no single
// direction, and expects the cells to stay as they are.
class FlashTest : public GameTest {
 protected:
  const Cell& At(int x) const { return z.Label1[CellIndex(x, 2)]; }
  // A selected New word "CAT" with a star for A, at (3..5, 2).
  void SetUp() override {
    // Lower-case letters are put down as New tiles. The star has no lower case, so the two lines
    // below give it the New colour and the drag flag by hand.
    SetDesk({"", "..c*t"});
    z.Label1[CellIndex(4, 2)].foreColor = kCyan;  // the star is New too
    z.Label1[CellIndex(4, 2)].draggable = true;
    for (const int x : {3, 4, 5}) {
      z.Label1[CellIndex(x, 2)].selected = true;
      z.Label1[CellIndex(x, 2)].backColor = kGreenSelect;
    }
    // A star is tied to its cell by the cell index, kept as text; the value at the same position
    // is the letter it stands for.
    z.ArrOfStarCoordinates[0] = std::to_string(CellIndex(4, 2));
    z.ArrOfStarValues[0] = "A";
    z.FlagGorizontal = true;
    z.FlagVertical = false;
    z.BeginWordY = 2;
    z.FinBeginWord = 3;
    z.FinEndWord = 5;
    z.lblWord = "cat";
    z.FlagEndGame = 2;
  }
};

TEST_F(FlashTest, TheWordFadesToWhiteOnBlackAndBecomesOld) {
  std::vector<std::pair<Rgb, Rgb>> rounds;  // background and text of C
  std::size_t seen = 0;
  port.onYield = [&] {
    // Takes one sample per sleep of the fade and skips yields that follow no new call. The sound
    // that starts the flash is recorded too, but does not end in "Sleep|5".
    if (port.calls.size() == seen || port.calls.back() != "Sleep|5") return;
    seen = port.calls.size();
    rounds.emplace_back(At(3).backColor, At(3).foreColor);
  };
  Flash(z, true);
  // 255 / 15 = 17 steps, and with the starting colours that makes 18 rounds. Background and text
  // always add up to 255 in each channel, so they swap from one end to the other.
  ASSERT_EQ(rounds.size(), 18u);
  EXPECT_EQ(rounds.front(), std::make_pair(MakeRgb(255, 255, 255), MakeRgb(0, 0, 0)));
  EXPECT_EQ(rounds[1], std::make_pair(MakeRgb(240, 240, 240), MakeRgb(15, 15, 15)));
  EXPECT_EQ(rounds.back(), std::make_pair(MakeRgb(0, 0, 0), MakeRgb(255, 255, 255)));
  EXPECT_EQ(port.calls.front(), "PlaySound|sounds\\flash1.wav|0");
  for (const int x : {3, 4, 5}) {
    const Cell& cell = z.Label1[CellIndex(x, 2)];
    EXPECT_EQ(cell.State(), CellState::Old);
    EXPECT_FALSE(cell.selected);
    EXPECT_EQ(cell.backColor, kButtonFace);
  }
  EXPECT_FALSE(At(3).draggable);
  // An Old star can still be exchanged for its letter by dragging it to a hand, so it must stay
  // draggable while plain letters are locked.
  EXPECT_TRUE(At(4).draggable);  // a star keeps its drag flag
  // ArrDesk takes the letter the star stands for, not "*".
  EXPECT_EQ(z.ArrDesk[4][2], "A");
  EXPECT_EQ(z.lblWord, "");
  EXPECT_EQ(z.FlagEndGame, 0);
}

TEST_F(FlashTest, WithoutADirectionOnlyTheCountAndTheWordAreReset) {
  // FlagGorizontal is already set, so now both are, as they are after a single laid letter.
  z.FlagVertical = true;
  Flash(z, true);
  EXPECT_TRUE(port.CallsStartingWith("PlaySound").empty());
  EXPECT_TRUE(port.CallsStartingWith("Sleep").empty());
  EXPECT_EQ(At(3).State(), CellState::New);
  EXPECT_TRUE(At(3).selected);
  EXPECT_EQ(z.lblWord, "");
  EXPECT_EQ(z.FlagEndGame, 0);
}

}  // namespace
}  // namespace zarvek::testing
