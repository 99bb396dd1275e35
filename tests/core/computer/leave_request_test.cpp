// A game can be left at any moment: Escape or "Exit this game" while the
// game takes no input is kept and asked at the next yield point, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "computer_fixture.h"
#include "core/computer/full_turn.h"
#include "core/console/keys.h"
#include "core/flow/turns.h"
#include "core/panels/panels.h"

namespace zarvek::testing {
namespace {

class LeaveRequestTest : public ComputerTest {
 protected:
  LeaveRequestTest() {
    z.MenuPanelShown = false;  // a game is under way
    z.ActivePlayer = 2;
    z.FlagPCRetStars = false;
    SetDesk({"", "", "", "", "", "", "", ".......A......."});
    MidGame();
    SetHand(1, "XYZ");
    SetHand(2, "BQ");
    // QA first, then AB; enough words besides that every search yields.
    std::vector<std::string> words = {"AB", "QA"};
    for (char a = 'a'; a <= 'z'; ++a) {
      for (char b = 'a'; b <= 'j'; ++b) words.push_back(std::string("zz") + a + b + "zz");
    }
    UseWords(words);
  }
  // Escape once, the first time the computer's word is being laid with the
  // window disabled.
  void EscapeWhileLaying() {
    port.onYield = [this] {
      if (pressed || z.frmZarvekEnabled || z.lblWord.empty()) return;
      pressed = true;
      Form_KeyDown(z, vk::kEscape);
      askedAtPress = Questions();
    };
  }
  int Questions() const { return static_cast<int>(port.CallsStartingWith("MessageBox|").size()); }
  // Position in the calls of the first line starting with `prefix`.
  std::size_t FirstCall(const std::string& prefix) const {
    const auto it = std::find_if(port.calls.begin(), port.calls.end(),
                                 [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    return static_cast<std::size_t>(it - port.calls.begin());
  }

  bool pressed = false;
  int askedAtPress = -1;
};

TEST_F(LeaveRequestTest, EscapeWhileTheComputerLaysIsAskedOnceTheWordLies) {
  EscapeWhileLaying();
  PCFullMove(z, 2);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(askedAtPress, 0);  // refused for now, not lost
  EXPECT_EQ(Questions(), 1);
  const std::size_t asked = FirstCall("MessageBox|");
  EXPECT_LT(FirstCall("ShowMessage|Word \"qa\""), asked);
  // Before the next search: only the first one cleared the message line.
  EXPECT_EQ(std::count_if(port.calls.begin(), port.calls.begin() + static_cast<long>(asked),
                          [](const std::string& c) { return c.rfind("ShowMessage||", 0) == 0; }),
            1);
  EXPECT_EQ(z.FlagGameMode, GameMode::None);
  EXPECT_TRUE(z.MenuPanelShown);
  EXPECT_EQ(z.txtWords.find("ab"), std::string::npos);  // the next search stopped
  EXPECT_FALSE(z.ExitRequested);
}

TEST_F(LeaveRequestTest, ACancelledQuestionLetsTheTurnGoOnAndIsAskedOnce) {
  port.msgBoxAnswers = {MsgBoxAnswer::Cancel};
  EscapeWhileLaying();
  PCFullMove(z, 2);
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(z.FlagGameMode, GameMode::OnePlayer);
  EXPECT_NE(z.txtWords.find("ab"), std::string::npos);
  EXPECT_EQ(z.ActivePlayer, 1);
}

// Which requests are kept, and that a kept one is asked exactly once.
TEST_F(LeaveRequestTest, KeptOnlyDuringAGameAndAskedOnce) {
  struct Case {
    const char* name;
    GameMode mode;
    bool menuShown, windowEnabled, panelEnabled, help;
    bool kept;
  };
  const Case cases[] = {
      {"window disabled", GameMode::OnePlayer, false, false, true, false, true},
      {"side panel disabled", GameMode::TwoPlayers, false, true, false, false, true},
      {"no game", GameMode::None, false, false, true, false, false},
      {"main menu shown", GameMode::OnePlayer, true, false, true, false, false},
      {"help shown", GameMode::OnePlayer, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port.calls.clear();
    z.FlagGameMode = c.mode;
    z.MenuPanelShown = c.menuShown;
    z.frmZarvekEnabled = c.windowEnabled;
    z.frmAddPanelEnabled = c.panelEnabled;
    if (c.help) lblHelp_Click(z, z.screen());
    Form_KeyDown(z, vk::kEscape);
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(z.ExitRequested, c.kept);
    port.msgBoxAnswers = {MsgBoxAnswer::Cancel};
    TakeExitRequest(z);
    TakeExitRequest(z);
    EXPECT_EQ(Questions(), c.kept ? 1 : 0);
    EXPECT_FALSE(z.ExitRequested);
    if (c.help) lblBackHelp_Click(z, z.screen());
  }
}

TEST_F(LeaveRequestTest, NotAskedOnceTheGameWasLeftAnotherWay) {
  z.frmZarvekEnabled = false;
  RequestExitCurGame(z);
  ASSERT_TRUE(z.ExitRequested);
  z.frmZarvekEnabled = true;
  ExitCurGame(z);
  EXPECT_FALSE(z.ExitRequested);
  TakeExitRequest(z);
  EXPECT_EQ(Questions(), 1);
}

}  // namespace
}  // namespace zarvek::testing
