/*
 * Clicks the help and statistics panels of the game open and shut and compares where they end up,
 * which menu items are enabled and what the recording port heard. The port's call list is the
 * clock: each step of a slide shows up as one Sleep, so counting them counts the steps. That list
 * keeps growing until a test clears it, so a clear marks where counting begins. The last test
 * leaves the panels and checks the hints of the desk cells.
 */
#include "core/panels/panels.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

class PanelsTest : public GameTest {};

TEST_F(PanelsTest, HelpSlidesInElevenStepsThenEnablesBack) {
  port.calls.clear();
  lblHelp_Click(z, z.screen());
  EXPECT_EQ(z.frmHelpLeft, 0);
  EXPECT_TRUE(HelpPanelShown(z));
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblHelp));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblBackHelp));
  EXPECT_EQ(port.CallsStartingWith("Sleep|2").size(), 11u);
  EXPECT_EQ(port.CallsStartingWith("PlaySound|sounds\\sound6.wav|0").size(), 1u);
}

TEST_F(PanelsTest, HelpShownTwiceDoesNotMoveAgain) {
  ShowHelpPanel(z, z.screen());
  port.calls.clear();
  lblHelp_Click(z, z.screen());
  EXPECT_TRUE(port.CallsStartingWith("Sleep").empty());
  EXPECT_TRUE(port.CallsStartingWith("PlaySound").empty());
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblHelp));
}

TEST_F(PanelsTest, BackHidesTheHelpAndSwapsTheItems) {
  lblHelp_Click(z, z.screen());
  port.calls.clear();
  lblBackHelp_Click(z, z.screen());
  EXPECT_EQ(z.frmHelpLeft, 1600);
  EXPECT_FALSE(HelpPanelShown(z));
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblBackHelp));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblHelp));
  EXPECT_EQ(port.CallsStartingWith("Sleep|2").size(), 11u);
  // The panel is already out at 1600, so hiding it again must reach the port with no call at all,
  // not even a Sleep.
  port.calls.clear();
  HideHelpPanel(z, z.screen());
  EXPECT_TRUE(port.calls.empty());
}

TEST_F(PanelsTest, StatisticSlidesRunWhereverThePanelIs) {
  port.calls.clear();
  ShowFrmStatistic(z, z.screen());
  EXPECT_EQ(z.frmTotalLettersTop, 25);
  EXPECT_TRUE(FrmStatisticShown(z));
  EXPECT_EQ(port.calls.front(), "ShowLettersStat");
  EXPECT_EQ(port.CallsStartingWith("Sleep|10").size(), 12u);
  // Unlike the help panel, this one slides again when already shown. The list was not cleared, so
  // 12 steps and 12 more give 24.
  ShowFrmStatistic(z, z.screen());
  EXPECT_EQ(port.CallsStartingWith("Sleep|10").size(), 24u);
  port.calls.clear();
  HideFrmStatistic(z, z.screen());
  EXPECT_EQ(z.frmTotalLettersTop, 1200);
  EXPECT_FALSE(FrmStatisticShown(z));
  // The visible flag stays true while the panel is parked at 1200, so it cannot serve to tell
  // whether the panel is shown.
  EXPECT_TRUE(z.frmTotalLettersVisible);
  EXPECT_EQ(port.CallsStartingWith("Sleep|10").size(), 13u);
}

TEST_F(PanelsTest, NoSoundWhenSoundsAreOff) {
  z.FlagPlaySound = false;
  ShowHelpPanel(z, z.screen());
  ShowFrmStatistic(z, z.screen());
  EXPECT_TRUE(port.CallsStartingWith("PlaySound").empty());
}

TEST_F(PanelsTest, ToolTipsFollowTheBonusTablesAndTheLetters) {
  z.Label1[CellIndex(4, 1)].caption = "A";
  UpdateToolTipText(z, z, z, z.ui);
  EXPECT_EQ(z.cellToolTip[CellIndex(12, 1)], "Letter x 2");
  EXPECT_EQ(z.cellToolTip[CellIndex(2, 2)], "Word x 2");
  EXPECT_EQ(z.cellToolTip[CellIndex(6, 2)], "Letter x 3");
  EXPECT_EQ(z.cellToolTip[CellIndex(1, 1)], "Word x 3");
  EXPECT_EQ(z.cellToolTip[CellIndex(4, 1)], "");
  EXPECT_EQ(z.cellToolTip[kCentreIndex], "");
  // The hint of (4, 1) was blank while the cell held "A". With the letter gone the next update has
  // to bring the bonus text back.
  z.Label1[CellIndex(4, 1)].caption.clear();
  UpdateToolTipText(z, z, z, z.ui);
  EXPECT_EQ(z.cellToolTip[CellIndex(4, 1)], "Letter x 2");
}

}  // namespace
}  // namespace zarvek::testing
