// The demo mode played to each of its endings over the recording port.
#include "core/computer/demo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "core/computer/learn.h"
#include "core/flow/turns.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

class DemoTest : public GameTest {
 protected:
  // A dictionary of the given words, one quoted word per line.
  void UseDictionary(const std::vector<std::string>& words) {
    z.DictPath = dir.WordListFile(words);
  }

  bool ConsoleHas(const std::string& line) const {
    return std::find(z.ConLines.begin(), z.ConLines.end(), line) != z.ConLines.end();
  }

  TempDir dir;
};

// No word of the dictionary fits a hand of seven, so every turn lays nothing:
// player 1 and player 2 exchange, and the third idle turn ends the game
// without a remark of its own.
TEST_F(DemoTest, ThreeTurnsWithoutAWordEndTheDemo) {
  UseDictionary({"zzzzzzzz"});
  lblDemo_Click(z);

  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblDemo));
  for (MenuItem item : kTurnItems) {
    EXPECT_FALSE(z.MenuEnabled(item)) << MenuItemName(item);
  }
  EXPECT_FALSE(z.learnPanelVisible);
  EXPECT_EQ(z.FlagGameMode, GameMode::Demo);
  EXPECT_EQ(z.FlagEndDemo, 3);
  EXPECT_FALSE(z.FlagGameInAction);

  const std::vector<std::string> expected = {
      "1 - player", "I want change letters ...", "I can't do more move ...",
      "2 - player", "I want change letters ...", "I can't do more move ...",
      "1 - player",
  };
  const auto shown = port.Messages(kCyan);
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + expected.size()), expected);
  // After the third idle turn only the end of the game speaks.
  for (std::size_t i = expected.size(); i < shown.size(); ++i) {
    EXPECT_NE(shown[i], "I can't do more move ...");
    EXPECT_NE(shown[i], "I want change letters ...");
  }
  EXPECT_NE(z.txtWords.find("change letters::pl1"), std::string::npos);
  EXPECT_NE(z.txtWords.find("change letters::pl2"), std::string::npos);
  EXPECT_EQ(IHaveNLetters(z, 1), 7);
  EXPECT_EQ(IHaveNLetters(z, 2), 7);
  EXPECT_TRUE(ConsoleHas("Started Demo mode."));
  EXPECT_TRUE(ConsoleHas("End of game."));
}

// Player 1 lays its last two letters (the heap is empty) and earns the bonus;
// the demo then ends at the first turn whose hand is empty. "That all" is
// said only while the other player still holds letters.
TEST_F(DemoTest, EmptyHandAtTheStartOfATurnEndsTheDemo) {
  struct Case {
    const char* hand2;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"QQ",
       {"1 - player", "Word \"at\" - 2 pts.", "Plus 15 pts.", "That all ...", "2 - player",
        "I can't do more move ...", "1 - player", "I have not more letters ( Player-1 ) "}},
      {"",
       {"1 - player", "Word \"at\" - 2 pts.", "Plus 15 pts.", "2 - player",
        "I have not more letters ( Player-2 ) "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand2);
    ClearDesk(z);
    z.txtWords.clear();
    port.calls.clear();
    UseDictionary({"at"});
    z.FlagGameMode = GameMode::Demo;
    z.HeapEng.fill(0);
    SetHand(1, "AT");
    SetHand(2, c.hand2);
    PCDemoMode(z);

    const auto shown = port.Messages(kCyan);
    ASSERT_GE(shown.size(), c.expected.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + c.expected.size()),
              c.expected);
    EXPECT_EQ(z.FlagEndDemo, 3);
    EXPECT_FALSE(z.FlagGameInAction);
    EXPECT_GT(z.ScorePlayer1, 15);
    EXPECT_EQ(z.ScorePlayer2, 0);
    EXPECT_NE(z.txtWords.find(" at "), std::string::npos);
    EXPECT_NE(z.txtWords.find("+15 pts.Player-1"), std::string::npos);
    EXPECT_TRUE(ConsoleHas("End of game."));
  }
}

// Idle turns of both players count together, and a word starts the count
// again: idle, word, idle, idle, idle ends at player 1's third turn (without
// the reset it would end at player 2's second).
TEST_F(DemoTest, AWordStartsTheIdleCountAgain) {
  UseDictionary({"at"});
  z.FlagGameMode = GameMode::Demo;
  z.HeapEng.fill(0);
  SetHand(1, "QQ");
  SetHand(2, "ATQ");
  PCDemoMode(z);

  const std::vector<std::string> expected = {
      "1 - player",
      "I can't do more move ...",
      "2 - player",
      "Word \"at\" - 2 pts.",
      "That all ...",
      "1 - player",
      "I can't do more move ...",
      "2 - player",
      "I can't do more move ...",
      "1 - player",
  };
  const auto shown = port.Messages(kCyan);
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + expected.size()), expected);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "1 - player"), 3);
  EXPECT_EQ(z.FlagEndDemo, 3);
  // Fewer than seven letters: passing, never exchanging.
  EXPECT_EQ(z.txtWords.find("change letters"), std::string::npos);
}

// A whole seeded game through the menu item: with every pair of letters a
// word, each turn lays the whole hand, the heap runs dry and the first player
// who finds an empty hand at the start of a turn ends the demo.
TEST_F(DemoTest, WholeGameRunsUntilAHandIsEmpty) {
  std::vector<std::string> words;
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; ++b) words.push_back(std::string() + a + b);
  }
  UseDictionary(words);
  lblDemo_Click(z);

  const auto shown = port.Messages(kCyan);
  std::vector<std::string> turns;
  for (const auto& m : shown) {
    if (m.size() > 1 && m.substr(1) == " - player") turns.push_back(m);
  }
  ASSERT_GE(turns.size(), 4u);
  for (std::size_t i = 0; i < turns.size(); ++i) {
    EXPECT_EQ(turns[i], i % 2 == 0 ? "1 - player" : "2 - player") << i;
  }
  const int last = turns.size() % 2 == 1 ? 1 : 2;
  // The last turn's announcement is followed by the ending's message.
  const auto ending = std::find(shown.rbegin(), shown.rend(), turns.back());
  ASSERT_NE(ending, shown.rend());
  ASSERT_NE(ending, shown.rbegin());
  EXPECT_EQ(*(ending - 1), "I have not more letters ( " + PlayerName(z, last) + " ) ");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), *(ending - 1)), 1);
  EXPECT_EQ(IHaveNLetters(z, last), 0);
  EXPECT_EQ(std::accumulate(z.HeapEng.begin(), z.HeapEng.end(), 0), 0);
  EXPECT_EQ(z.FlagEndDemo, 3);
  EXPECT_FALSE(z.FlagGameInAction);
  EXPECT_EQ(shown.back(), z.StrEndOfGame);
  EXPECT_TRUE(ConsoleHas("End of game."));
}

// Leaving the game while player 1's search runs: nothing is laid, no further
// remark is made, and the demo ends through the end of the game.
TEST_F(DemoTest, LeavingDuringTheSearchEndsTheDemo) {
  std::vector<std::string> words;
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; ++b) words.push_back(std::string("zz") + a + b + "zzzz");
  }
  UseDictionary(words);
  int yieldsAtTurn = -1;
  bool left = false;
  port.onYield = [&] {
    if (left || z.FlagGameMode != GameMode::Demo) return;
    if (yieldsAtTurn < 0) {
      const auto shown = port.Messages(kCyan);
      if (!shown.empty() && shown.back() == "1 - player") yieldsAtTurn = port.yields;
      return;
    }
    if (port.yields > yieldsAtTurn && z.FlagGameInAction) {
      left = true;
      ExitCurGame(z);
    }
  };
  lblDemo_Click(z);

  ASSERT_TRUE(left);
  EXPECT_EQ(port.Messages(kCyan), std::vector<std::string>{"1 - player"});
  EXPECT_EQ(z.FlagGameMode, GameMode::None);
  EXPECT_EQ(z.FlagLearn, 2);
  EXPECT_EQ(z.txtWords.find(')'), std::string::npos);
  EXPECT_TRUE(ConsoleHas("Exit from current game."));
  EXPECT_TRUE(ConsoleHas("End of game."));
}

// The exchange yields too: leaving then ends the demo before the remark, the
// refill of the hands and the next turn.
TEST_F(DemoTest, LeavingDuringAnExchangeEndsTheDemo) {
  UseDictionary({"zzzzzzzz"});
  bool left = false;
  port.onYield = [&, yields = 0]() mutable {
    if (port.yields == yields) return;  // a sleep
    yields = port.yields;
    const auto shown = port.Messages(kCyan);
    if (left || shown.empty() || shown.back() != "I want change letters ...") return;
    left = true;
    ExitCurGame(z);
  };
  lblDemo_Click(z);

  ASSERT_TRUE(left);
  EXPECT_EQ(port.Messages(kCyan),
            (std::vector<std::string>{"1 - player", "I want change letters ..."}));
  EXPECT_EQ(z.FlagGameMode, GameMode::None);
  EXPECT_EQ(IHaveNLetters(z, 2), 0);
  EXPECT_TRUE(ConsoleHas("End of game."));
}

}  // namespace
}  // namespace zarvek::testing
