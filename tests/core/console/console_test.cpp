/*
 * Keys sent to Form_KeyDown drive the console and the window's own shortcuts, and the results are
 * read back from the game object z and from the calls its port recorded. Typed text gathers in
 * ConInput. Enter runs it as a command, writes the output into ConLines from ConCurLine on and
 * moves that index past it. ConViewLine picks the part of the log drawn in txtConsole: the three
 * lines above it, then the prompt. The key cases at the end use the same fixture, so the console
 * is open there unless a case closes it.
 */
#include "core/console/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console/keys.h"
#include "core/model/cp1251.h"
#include "core/panels/panels.h"
#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

class ConsoleTest : public GameTest {
 protected:
  // The order of this table matters to the Tab cases: "d" must meet "date" before "dpi", and empty
  // input completes to "time", the first entry.
  ConsoleTest() {
    z.ConCommands = {"time", "date", "ver", "dpi", "help", "clear", "favt", "list"};
    z.ConShown = true;
  }

  // Typed keys as the keyboard sends them: letters by their capital's code.
  void Type(const std::string& text) {
    // Only letters, digits and spaces are fit for this helper. A character is sent as a key code,
    // so '[' would arrive as 91, one of the codes the console does not type.
    for (const char c : text) Form_KeyDown(z, ToUpper1251(c));
  }
  void Enter(const std::string& text) {
    Type(text);
    Form_KeyDown(z, vk::kEnter);
  }
  // Both ends are included, hence the + 1 on the second iterator.
  std::vector<std::string> LinesFrom(int first, int last) const {
    return {z.ConLines.begin() + first, z.ConLines.begin() + last + 1};
  }
};

struct Completion {
  const char* typed;
  const char* completed;
};

class TabTest : public ConsoleTest, public ::testing::WithParamInterface<Completion> {};

// Input that begins no command stays as typed, even when it starts with a whole command, as
// "clearx" does.
TEST_P(TabTest, CompletesToTheFirstCommandInTableOrder) {
  Type(GetParam().typed);
  Form_KeyDown(z, vk::kTab);
  EXPECT_EQ(z.ConInput, GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabTest,
                         ::testing::Values(Completion{"", "time"}, Completion{"c", "clear"},
                                           Completion{"d", "date"}, Completion{"h", "help"},
                                           Completion{"x", "x"}, Completion{"ver", "ver"},
                                           Completion{"cx", "cx"}, Completion{"clearx", "clearx"}));

struct CommandCase {
  const char* typed;
  std::vector<std::string> output;  // from the echoed line on
  int nextLine;                     // ConCurLine afterwards
};

class CommandTest : public ConsoleTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, WritesItsOutputOverTheEchoedLine) {
  z.ConCurLine = z.ConViewLine = 10;
  Enter(GetParam().typed);
  const int last = 10 + static_cast<int>(GetParam().output.size()) - 1;
  EXPECT_EQ(LinesFrom(10, last), GetParam().output);
  // The line after the output must be blank, so a command that writes one line too many fails
  // here.
  EXPECT_EQ(z.ConLines[last + 1], "");
  EXPECT_EQ(z.ConCurLine, GetParam().nextLine);
  EXPECT_EQ(z.ConViewLine, GetParam().nextLine);
  EXPECT_EQ(z.ConInput, "");
}

// A known command's first output line replaces its echo, while an unknown one keeps the echo and
// adds the message below. "favt" runs, yet "list" leaves it out although it is in the table.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandTest,
    ::testing::Values(
        CommandCase{"ver", {":: version 1.2 -beta-"}, 11},
        CommandCase{"VER", {":: version 1.2 -beta-"}, 11},   // stored in lower case
        CommandCase{" ver", {":: version 1.2 -beta-"}, 11},  // trimmed first
        CommandCase{"time", {":: time is 12:34:56"}, 11},
        CommandCase{"date", {":: date is 20.12.2026"}, 11}, CommandCase{"dpi", {":: dpi=96"}, 11},
        CommandCase{"favt", {":: Brambleton [56/93]::(1995-2001)"}, 11},
        CommandCase{
            "help",
            {":: Enter [list] to view all commands.",
             ":: Use [PageUp], [PageDown] to scroll console.", ":: [Tab] - auto complete command."},
            13},
        CommandCase{"list",
                    {":: time", ":: date", ":: ver", ":: dpi", ":: help", ":: clear", ":: list"},
                    17},
        CommandCase{"", {":: "}, 11}, CommandCase{"  ", {":: "}, 11},
        CommandCase{"foo", {":: foo", "Unknown command \"foo\""}, 12}));

TEST_F(ConsoleTest, ClearEmptiesTheLogAndStartsAgainAtLineFour) {
  AddCommentToConsole(z, "Game saved.");
  Enter("clear");
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(z.ConLines[i], "") << i;
  EXPECT_EQ(z.ConCurLine, 4);
  EXPECT_EQ(z.ConViewLine, 4);
  EXPECT_EQ(z.txtConsole, "\r\r\r:: _");
}

TEST_F(ConsoleTest, AtTheEndOfAFullLogEveryLineGoesToLineOneHundred) {
  for (int i = 0; i < 120; ++i) AddCommentToConsole(z, "line " + std::to_string(i));
  EXPECT_EQ(z.ConCurLine, 100);
  EXPECT_EQ(z.ConLines[100], "line 119");
  Enter("ver");
  EXPECT_EQ(z.ConLines[100], ":: version 1.2 -beta-");
  Enter("foo");  // the message goes above the echoed command
  EXPECT_EQ(z.ConLines[99], "Unknown command \"foo\"");
  EXPECT_EQ(z.ConLines[100], ":: foo");
  EXPECT_EQ(z.ConCurLine, 100);
}

TEST_F(ConsoleTest, InputHoldsFifteenCharacters) {
  Type("abcdefghijklmnopq");
  EXPECT_EQ(z.ConInput, "abcdefghijklmno");
  // Backspace removes the "o", the fifteenth character, so the refused "p" and "q" were not kept
  // anywhere behind it.
  Form_KeyDown(z, vk::kBackspace);
  EXPECT_EQ(z.ConInput, "abcdefghijklmn");
}

TEST_F(ConsoleTest, NavigationAndEditingKeysAreNotTyped) {
  for (int key : {vk::kPageUp, vk::kPageDown, vk::kEnd, vk::kHome, 37, vk::kUp, 39, vk::kDown,
                  vk::kInsert, vk::kDelete, vk::kF1, 91, 190}) {
    Form_KeyDown(z, key);
  }
  EXPECT_EQ(z.ConInput, "");
  // Ordinary typing still works afterwards, so the empty input above comes from the choice of keys
  // and not from a dead console.
  Type("a1 ");
  EXPECT_EQ(z.ConInput, "a1 ");
}

TEST_F(ConsoleTest, ClosedConsoleIgnoresTyping) {
  z.ConShown = false;
  Type("ver");
  Form_KeyDown(z, vk::kEnter);
  EXPECT_EQ(z.ConInput, "");
  EXPECT_EQ(z.ConCurLine, 4);
}

TEST_F(ConsoleTest, HistoryWalksBackAndForward) {
  Enter("ver");
  Enter("dpi");
  Form_KeyDown(z, vk::kUp);
  EXPECT_EQ(z.ConInput, "dpi");
  Form_KeyDown(z, vk::kUp);
  EXPECT_EQ(z.ConInput, "ver");
  Form_KeyDown(z, vk::kUp);  // stays at the oldest
  EXPECT_EQ(z.ConInput, "ver");
  Form_KeyDown(z, vk::kDown);
  EXPECT_EQ(z.ConInput, "dpi");
  Form_KeyDown(z, vk::kDown);  // the slot after the newest is empty
  EXPECT_EQ(z.ConInput, "");
}

// Slots count from 1. Commands c1 to c19 keep theirs, while c20, c21 and c22 share slot 20 in
// turn, so one step back from c22 gives c19.
TEST_F(ConsoleTest, AfterTwentyCommandsEachNewOneOverwritesSlotTwenty) {
  for (int i = 1; i <= 22; ++i) Enter("c" + std::to_string(i));
  EXPECT_EQ(z.ConHistory[19], "c19");
  EXPECT_EQ(z.ConHistory[20], "c22");
  EXPECT_EQ(z.ConHistoryCount, 20);
  Form_KeyDown(z, vk::kUp);
  EXPECT_EQ(z.ConInput, "c22");
  Form_KeyDown(z, vk::kUp);
  EXPECT_EQ(z.ConInput, "c19");
}

TEST_F(ConsoleTest, PagingStaysBetweenTheTopAndTheCurrentLine) {
  for (int i = 1; i <= 6; ++i) AddCommentToConsole(z, "l" + std::to_string(i));
  ASSERT_EQ(z.ConCurLine, 10);
  // The view has only six lines to go, from 10 to 4, so ten presses also test the stop at the top.
  for (int i = 0; i < 10; ++i) Form_KeyDown(z, vk::kPageUp);
  EXPECT_EQ(z.ConViewLine, 4);  // lines 1 to 3
  EXPECT_EQ(z.txtConsole, "\r\r\r:: _");
  Form_KeyDown(z, vk::kPageUp);
  EXPECT_EQ(z.ConViewLine, 4);
  for (int i = 0; i < 10; ++i) Form_KeyDown(z, vk::kPageDown);
  EXPECT_EQ(z.ConViewLine, 10);
  EXPECT_EQ(z.txtConsole, "l4\rl5\rl6\r:: _");
}

TEST_F(ConsoleTest, ConsoleKeyOpensAndClosesWithTheSlide) {
  z.ConShown = false;
  Form_KeyDown(z, vk::kConsole);
  EXPECT_TRUE(z.ConShown);
  EXPECT_EQ(z.ConPanelTop, 25);
  EXPECT_EQ(port.CallsStartingWith("Sleep|10").size(), 12u);
  EXPECT_EQ(port.CallsStartingWith("PlaySound|sounds\\sound6_1.wav|0").size(), 1u);
  // The record is emptied so that the 13 sleeps counted next belong to the closing slide alone;
  // opening takes 12.
  port.calls.clear();
  Form_KeyDown(z, vk::kConsole);
  EXPECT_FALSE(z.ConShown);
  EXPECT_EQ(z.ConPanelTop, 1200);
  EXPECT_EQ(port.CallsStartingWith("Sleep|10").size(), 13u);
  port.calls.clear();
  HideConsole(z, z.screen());  // already closed
  EXPECT_TRUE(port.calls.empty());
}

TEST_F(ConsoleTest, LogLinesRedrawOnlyWhileOpen) {
  z.ConShown = false;
  AddCommentToConsole(z, "hidden");
  EXPECT_EQ(z.txtConsole, "");
  z.ConShown = true;
  AddCommentToConsole(z, "shown");
  EXPECT_EQ(z.txtConsole, "\rhidden\rshown\r:: _");
}

using KeyTest = ConsoleTest;

TEST_F(KeyTest, F1ShowsTheHelpOnceAndOnlyDisablesTheItemAgain) {
  Form_KeyDown(z, vk::kF1);
  EXPECT_TRUE(HelpPanelShown(z));
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblHelp));
  port.calls.clear();
  Form_KeyDown(z, vk::kF1);
  // The whole record is compared, so a second F1 may make no other port call, such as a repaint or
  // a sound.
  EXPECT_EQ(port.calls, std::vector<std::string>{"EnbDisMnu|lblHelp|0"});
}

TEST_F(KeyTest, EscapeClosesTheHelpFirst) {
  // With the menu panel hidden, Escape would ask about leaving the game. The absence of a message
  // box shows that closing the help used up the key.
  z.MenuPanelShown = false;
  Form_KeyDown(z, vk::kF1);
  Form_KeyDown(z, vk::kEscape);
  EXPECT_FALSE(HelpPanelShown(z));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblHelp));
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblBackHelp));
  EXPECT_TRUE(port.CallsStartingWith("MessageBox|").empty());  // the game goes on
}

TEST_F(KeyTest, EscapeInAGameAsksToLeaveIt) {
  z.MenuPanelShown = false;
  // The answer has to be in place before the key is pressed, because the box is answered while
  // Form_KeyDown runs.
  port.msgBoxAnswers = {MsgBoxAnswer::Cancel};
  Form_KeyDown(z, vk::kEscape);
  EXPECT_EQ(port.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|" + z.StrSureEnd});
  EXPECT_FALSE(port.quit);
}

// A disabled lblDemo item stands for a running demo. The refused Escape comes first, since nothing
// here resets port.quit once it is set.
TEST_F(KeyTest, EscapeInTheMainMenuEndsTheProgramUnlessADemoRuns) {
  z.MenuPanelShown = true;
  EnbDisMnu(z, MenuItem::lblDemo, false);
  Form_KeyDown(z, vk::kEscape);
  EXPECT_FALSE(port.quit);
  EnbDisMnu(z, MenuItem::lblDemo, true);
  Form_KeyDown(z, vk::kEscape);
  EXPECT_TRUE(port.quit);
}

TEST_F(KeyTest, ArrowPicturesLightOnlyWhileTheHelpIsShown) {
  Form_KeyDown(z, vk::kHome);
  EXPECT_FALSE(z.imgArrowUpPressed);
  Form_KeyDown(z, vk::kF1);
  Form_KeyDown(z, vk::kPageUp);
  Form_KeyDown(z, vk::kEnd);
  EXPECT_TRUE(z.imgArrowUpPressed);
  EXPECT_TRUE(z.imgArrowDownPressed);
  // Releasing PageUp puts out only the up arrow; the down arrow, lit by End, stays lit until its
  // own key is dealt with.
  Form_KeyUp(z, z.ui, vk::kPageUp);
  EXPECT_FALSE(z.imgArrowUpPressed);
  EXPECT_TRUE(z.imgArrowDownPressed);
}

TEST_F(KeyTest, DisabledWindowGetsNoKeys) {
  z.frmZarvekEnabled = false;
  Type("v");
  // The console is open in this fixture, so this key would close it if it got through; ConShown
  // staying true shows that it did not.
  Form_KeyDown(z, vk::kConsole);
  EXPECT_EQ(z.ConInput, "");
  EXPECT_TRUE(z.ConShown);
}

}  // namespace
}  // namespace zarvek::testing
