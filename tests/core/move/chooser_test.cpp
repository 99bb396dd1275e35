// The letter chooser: its layout per language, choosing a star's letter,
// the lamps and the exchange pulse of its timer.
#include "core/move/chooser.h"

#include <gtest/gtest.h>

#include "core/model/cp1251.h"
#include "play_fixture.h"

namespace zarvek::testing {
namespace {

using ChooserTest = PlayTest;

// Rows are told apart by the Top of their cells alone, and letters join in array order. Captions
// hold one CP1251 byte a letter, so the size of the result is the number of letters in the row.
std::string Row(const ChooserState& c, int top) {
  std::string row;
  for (const ChooserCell& cell : c.lblSelLetter) {
    if (cell.Top == top && !cell.caption.empty()) row += cell.caption;
  }
  return row;
}

// Cells 0 to 10 fill the first row, 11 to 21 the second and 22 on the third, so 26 English letters
// split 11 + 11 + 4. The Russian layout has 32 letters: its last row holds 10.
TEST_F(ChooserTest, TheAlphabetInRowsOfEleven) {
  z.FlagSelLanguage = 0;
  InitFrmSelectLetter(z);
  const ChooserState& c = z.frmSelectLetter;
  EXPECT_EQ(Row(c, 200), "ABCDEFGHIJK");
  EXPECT_EQ(Row(c, 414), "LMNOPQRSTUV");
  EXPECT_EQ(Row(c, 654), "WXYZ");
  EXPECT_EQ(c.lblSelLetter[11].Left, 50);
  EXPECT_EQ(c.lblSelLetter[10].Left, 3050);
  EXPECT_EQ(c.lblSelLetter[26].caption, "");
  EXPECT_FALSE(c.Visible);
  EXPECT_EQ(c.Top, 1200);

  // c refers to the chooser inside z, so each new call of InitFrmSelectLetter shows through it
  // without fetching it again.
  z.FlagSelLanguage = 1;
  InitFrmSelectLetter(z);
  EXPECT_EQ(Row(c, 200).size(), 11u);
  EXPECT_EQ(Row(c, 654), Utf8ToCp1251("ЦЧШЩЪЫЬЭЮЯ"));
  EXPECT_EQ(c.lblSelLetter[0].caption, Utf8ToCp1251("А"));

  z.FlagSelLanguage = 2;
  InitFrmSelectLetter(z);
  // Language 2 has to wipe the Russian captions of the call before, yet it keeps the places: cell
  // 29 still lies in the third row.
  for (const ChooserCell& cell : c.lblSelLetter) EXPECT_EQ(cell.caption, "");
  EXPECT_EQ(c.lblSelLetter[29].Top, 654);
}

TEST_F(ChooserTest, AStarOfTheMoveIsChosenInTheChooser) {
  StartTwoPlayers("*BCDEFG", "");
  ASSERT_TRUE(Drop('*', 8, 8));
  port.calls.clear();
  Press(8, 8);
  const ChooserState& c = z.frmSelectLetter;
  ASSERT_TRUE(c.Visible);
  EXPECT_EQ(c.Top, 25);
  EXPECT_EQ(z.ChooserStarCell, kCentreIndex);
  EXPECT_TRUE(At(8, 8).selected);
  // The star adds nothing to the word until its letter is known.
  EXPECT_EQ(z.SelectedWord, "");
  EXPECT_NE(IndexOf("PlaySound|sounds\\sound6.wav|0"), -1);
  EXPECT_EQ(port.CallsStartingWith("Sleep|10").size(), 12u);

  Press(8, 8);  // ignored while the chooser is open
  EXPECT_TRUE(c.Visible);

  // The index counts from A: 'Q' - 'A' is 16, in the second row.
  lblSelLetter_MouseDown(z, z, z.ui, 'Q' - 'A');
  EXPECT_EQ(z.ArrOfStarValues[0], "Q");  // stored at the press
  EXPECT_EQ(c.lblSelLetter['Q' - 'A'].foreColor, MakeRgb(178, 181, 241));
  port.calls.clear();
  // The release closes the chooser, restores the colour and only then does the word gain the
  // letter, in lower case.
  lblSelLetter_MouseUp(z, 'Q' - 'A');
  EXPECT_FALSE(c.Visible);
  EXPECT_EQ(c.Top, 1100);
  EXPECT_EQ(port.CallsStartingWith("Sleep|10").size(), 12u);
  EXPECT_EQ(c.lblSelLetter['Q' - 'A'].foreColor, kWhite);
  EXPECT_EQ(z.SelectedWord, "q");
  EXPECT_EQ(z.lblWord, "q");
}

// The choice must land at the star's own place in the word: "c", then "ca" at the release, then
// "cat" when marking goes on.
TEST_F(ChooserTest, AStarInsideTheWordShowsItsLetterAfterTheChoice) {
  StartTwoPlayers("C*TDEFG", "");
  DropWord("C*T", 7, 8, true);
  Press(7, 8);
  Press(8, 8);
  lblSelLetter_MouseDown(z, z, z.ui, 'A' - 'A');
  lblSelLetter_MouseUp(z, 'A' - 'A');
  EXPECT_EQ(z.SelectedWord, "ca");
  Press(9, 8);
  EXPECT_EQ(z.SelectedWord, "cat");
}

TEST_F(ChooserTest, AnEmptyCellOfTheCustomChooserLeavesTheStarWithoutALetter) {
  StartTwoPlayers("*BCDEFG", "");
  z.FlagSelLanguage = 2;
  // The fixture laid the chooser out before the language changed, so it is laid out again to empty
  // cell 3.
  InitFrmSelectLetter(z);
  ASSERT_TRUE(Drop('*', 8, 8));
  Press(8, 8);
  lblSelLetter_MouseDown(z, z, z.ui, 3);
  lblSelLetter_MouseUp(z, 3);
  EXPECT_EQ(z.ArrOfStarValues[0], "");
  EXPECT_EQ(z.SelectedWord, "");
}

TEST_F(ChooserTest, TheTimerBlinksTheLampsAndPulsesTheExchange) {
  Timer1_Timer(z, z, z.screen());
  EXPECT_TRUE(port.calls.empty());  // nothing open, no exchange

  z.frmSelectLetter.Visible = true;
  // The starting state is read, not assumed; after a tick the two lamps must be opposite.
  const bool lamp = z.frmSelectLetter.imgLamp1Visible;
  Timer1_Timer(z, z, z.screen());
  EXPECT_EQ(z.frmSelectLetter.imgLamp1Visible, !lamp);
  EXPECT_EQ(z.frmSelectLetter.imgLamp2Visible, lamp);
  EXPECT_EQ(port.calls, (std::vector<std::string>{"PlaySound|sounds\\sound1_2.wav|0"}));

  z.frmSelectLetter.Visible = false;
  z.FlagBeginChange = true;
  std::vector<Rgb> pulse;
  std::size_t seen = 0;
  port.calls.clear();
  port.onYield = [&] {  // once per colour: at its sleep
    // A yield that follows no new recorded call is skipped, so a colour is not sampled twice.
    if (port.calls.size() == seen) return;
    seen = port.calls.size();
    pulse.push_back(z.labelForeColor[MenuItem::lblChange].value_or(Rgb{}));
  };
  Timer1_Timer(z, z, z.screen());
  // The colour falls by 10 from 255 to 5 in 26 steps, then rises from 0 to 250 in 26 more, which
  // makes 52 samples with the turn between 25 and 26.
  ASSERT_EQ(pulse.size(), 52u);
  EXPECT_EQ(pulse.front(), MakeRgb(255, 255, 255));
  EXPECT_EQ(pulse[25], MakeRgb(5, 5, 5));
  EXPECT_EQ(pulse[26], MakeRgb(0, 0, 0));
  EXPECT_EQ(z.labelForeColor[MenuItem::lblChange], MakeRgb(250, 250, 250));
  EXPECT_EQ(port.CallsStartingWith("Sleep|2").size(), 52u);
}

}  // namespace
}  // namespace zarvek::testing
