// The learn mode over the recording port: its texts and their order, the
// waits the arrow cuts short, leaving in the middle, and what the tutorial
// leaves on the desk.
#include "core/computer/learn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "core/flow/language.h"
#include "core/flow/turns.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/panels/panels.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

constexpr int kStar = 0;
constexpr int kA = 1;

class LearnTest : public GameTest {
 protected:
  void UseDictionary(const std::vector<std::string>& words) {
    z.DictPath = dir.WordListFile(words);
  }

  // A heap of two stars and five A's: the whole heap is dealt, and "aba" is
  // the longest word it makes (one star stands for the B).
  void UseStarsAndAs() {
    z.HeapEng.fill(0);
    z.HeapEng[kStar] = 2;
    z.HeapEng[kA] = 5;
    UseDictionary({"ab", "aba"});
  }

  // Calls `f` with the length of every new sleep the port records.
  void OnSleep(std::function<void(int)> f) {
    port.onYield = [this, f, seen = std::size_t{0}]() mutable {
      if (port.calls.size() == seen) return;
      seen = port.calls.size();
      const std::string& last = port.calls.back();
      if (last.rfind("Sleep|", 0) == 0) f(std::stoi(last.substr(6)));
    };
  }

  int CountCalls(const std::string& call) const {
    return static_cast<int>(std::count(port.calls.begin(), port.calls.end(), call));
  }

  // The newest cyan message; read on every yield, so it only looks at the
  // calls recorded since the last look.
  std::string LastCyan() {
    if (port.calls.size() < scanned_) scanned_ = 0, lastCyan_.clear();
    for (; scanned_ < port.calls.size(); ++scanned_) {
      const std::string& c = port.calls[scanned_];
      if (c.rfind("ShowMessage|", 0) == 0 && c.size() >= 19 &&
          c.compare(c.size() - 7, 7, "|00FFFF") == 0) {
        lastCyan_ = c.substr(12, c.size() - 19);
      }
    }
    return lastCyan_;
  }

  // Milliseconds slept between the message `from` and the next message.
  int SleptAfter(const std::string& from) const {
    int total = 0;
    bool counting = false;
    for (const auto& c : port.calls) {
      if (c.rfind("ShowMessage|", 0) == 0) {
        if (counting) return total;
        counting = c.find("|" + from + "|") != std::string::npos;
      } else if (counting && c.rfind("Sleep|", 0) == 0) {
        total += std::stoi(c.substr(6));
      }
    }
    return total;
  }

  TempDir dir;

 private:
  std::size_t scanned_ = 0;
  std::string lastCyan_;
};

TEST_F(LearnTest, ShowsItsTextsInOrder) {
  UseStarsAndAs();
  lblLearn_Click(z);

  const HandSlot& first = z.letter1[1];
  const std::vector<std::string> expected = {
      "Learn mode",
      "You have 7 letters",
      "And you can create words from this letters",
      "From left to right or from up to down",
      "Use left button to drag letters to desk ...",
      "And right button to select word",
      "In first move you must use central square",
      "Word \"aba\" - 2 pts.",  // the computer's own report of the example
      "For example: you may put \"aba\" to desk",
      "Each letter have some points",
      "For example: \"" + first.letter + "\" have " + first.value + " pts.",
      "But, if you put letter to bonus square ...",
      "You points increase",
      "Green square doubles the score of letter",
      "Yellow square triples the score of letter",
      "Blue square doubles the score of word",
      "Red square triples the score of word",
      "If you use all letters - plus 15 pts.",
      "For more help in game press F1",
      "Use ESC for hide help or exit from game",
      "You can click here for show/hide statistic",
      "-  E n d  o f  l e a r n  m o d e  -",
  };
  EXPECT_EQ(port.Messages(kCyan), expected);
  EXPECT_EQ(z.FlagGameMode, GameMode::Learn);
  EXPECT_TRUE(z.learnPanelVisible);
  EXPECT_FALSE(z.arrowClickable);
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblLearn));
  for (MenuItem item : kTurnItems) {
    EXPECT_FALSE(z.MenuEnabled(item)) << MenuItemName(item);
  }
  // A full step waits its 4000 ms between the arrow's two runs of 250 ms.
  EXPECT_EQ(SleptAfter("And you can create words from this letters"), 250 + 4010 + 250);
}

// The composed texts of the example word and of the letter value, in both
// languages (the Russian example ends in a blank instead of " to desk").
TEST_F(LearnTest, ExampleAndValueTextsInBothLanguages) {
  struct Case {
    bool russian;
    std::string word;  // utf-8, lower case
    std::string example;
    std::string value;
  };
  const Case cases[] = {
      {false, "aa", "For example: you may put \"aa\" to desk", "For example: \"A\" have 1 pts."},
      {true, "аа", "Например, можно выложить \"аа\" ", "Например, \"А\" стоит 1 очк."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    z.FlagSelLanguage = c.russian ? 1 : 0;
    InitLanguage(z);
    ClearDesk(z);
    port.calls.clear();
    z.HeapEng.fill(0);
    z.HeapRus.fill(0);
    // Three A's: "aa" leaves one in the hand, so no bonus hides the word.
    (c.russian ? z.HeapRus[1] : z.HeapEng[kA]) = 3;
    UseDictionary({Utf8ToCp1251(c.word)});
    PCLearnMode(z);

    const auto shown = port.Messages(kCyan);
    EXPECT_NE(std::find(shown.begin(), shown.end(), Utf8ToCp1251(c.example)), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), Utf8ToCp1251(c.value)), shown.end());
  }
}

// The example is laid by the computer's whole move and then undone: the
// tutorial ends with an empty desk, the dealt hand, free star slots, an empty
// word list and a zero score.
TEST_F(LearnTest, TheExampleWordIsUndone) {
  UseStarsAndAs();
  std::vector<std::string> dealt;
  int scoreDuringExample = 0;
  std::string starDuringExample;
  port.onYield = [&] {
    const std::string last = LastCyan();
    if (dealt.empty() && last == "And you can create words from this letters") {
      for (int j = 1; j <= kHandSlots; ++j) dealt.push_back(z.letter1[j].letter);
    }
    if (last.rfind("For example: you may put", 0) == 0 && scoreDuringExample == 0) {
      scoreDuringExample = z.ScorePlayer1;
      starDuringExample = z.ArrOfStarValues[0];
    }
  };
  PCLearnMode(z);

  ASSERT_EQ(dealt.size(), 7u);
  EXPECT_GT(scoreDuringExample, 0);
  EXPECT_EQ(starDuringExample, "B");
  for (int i = 0; i < kCells; ++i) {
    const Cell& cell = z.Label1[i];
    EXPECT_EQ(cell.State(), CellState::Empty) << i;
    EXPECT_EQ(cell.caption, "") << i;
    EXPECT_FALSE(cell.draggable) << i;
    EXPECT_FALSE(cell.selected) << i;
    EXPECT_EQ(cell.backColor, kButtonFace) << i;
  }
  for (int j = 1; j <= kHandSlots; ++j) {
    const HandSlot& slot = z.letter1[j];
    EXPECT_EQ(slot.letter, dealt[j - 1]) << j;
    EXPECT_TRUE(slot.tileVisible) << j;
    EXPECT_FALSE(slot.draggable) << j;
    EXPECT_EQ(slot.value, ValueOfLetter(z, slot.letter, false)) << j;
  }
  for (int s = 0; s < kStars; ++s) {
    EXPECT_EQ(z.ArrOfStarValues[s], "");
    EXPECT_EQ(z.ArrOfStarCoordinates[s], "");
  }
  EXPECT_EQ(z.txtWords, "");
  EXPECT_EQ(z.ScorePlayer1, 0);
  EXPECT_EQ(z.WordNumber, 1);
  EXPECT_TRUE(z.FlagMostFirstMove);
}

TEST_F(LearnTest, AHandWithoutAnyWordSkipsTheExample) {
  UseDictionary({"zzzzzzzz"});
  PCLearnMode(z);

  const auto shown = port.Messages(kCyan);
  const auto centre =
      std::find(shown.begin(), shown.end(), "In first move you must use central square");
  ASSERT_NE(centre, shown.end());
  ASSERT_NE(centre + 1, shown.end());
  EXPECT_EQ(*(centre + 1), "Each letter have some points");
  EXPECT_EQ(shown.back(), "-  E n d  o f  l e a r n  m o d e  -");
  EXPECT_EQ(z.txtWords, "");
  EXPECT_EQ(IHaveNLetters(z, 1), 7);
}

// A heap of three tiles: the last four slots stay empty, and the tutorial
// still runs to its end.
TEST_F(LearnTest, AShortHeapLeavesSlotsEmpty) {
  z.HeapEng.fill(0);
  z.HeapEng['Q' - 'A' + 1] = 3;
  UseDictionary({"zzzzzzzz"});
  PCLearnMode(z);

  for (int j = 1; j <= kHandSlots; ++j) {
    EXPECT_EQ(z.letter1[j].letter.empty(), j > 3) << j;
    EXPECT_EQ(z.letter1[j].tileVisible, j <= 3) << j;
  }
  EXPECT_EQ(LastCyan(), "-  E n d  o f  l e a r n  m o d e  -");
}

TEST_F(LearnTest, AClickOnTheArrowCutsTheWaitShort) {
  UseDictionary({"zzzzzzzz"});
  int tensBeforeClick = 0;
  bool clicked = false;
  OnSleep([&](int ms) {
    if (clicked || ms != 10 || LastCyan() != "From left to right or from up to down") return;
    if (++tensBeforeClick == 100) {
      clicked = true;
      imgArrRight_Click(z, z.ui);
    }
  });
  PCLearnMode(z);

  ASSERT_TRUE(clicked);
  // The arrow's two runs and the hundred rounds before the click; no round
  // after it sleeps.
  EXPECT_EQ(SleptAfter("From left to right or from up to down"), 250 + 1000 + 250);
  EXPECT_EQ(z.FlagLearn, 0);
  EXPECT_EQ(LastCyan(), "-  E n d  o f  l e a r n  m o d e  -");
  // The next wait is a whole one again.
  EXPECT_EQ(SleptAfter("Use left button to drag letters to desk ..."), 250 + 4010 + 250);
}

TEST_F(LearnTest, LeavingTheGameEndsItBeforeTheNextText) {
  UseDictionary({"zzzzzzzz"});
  bool left = false;
  OnSleep([&](int ms) {
    if (left || ms != 10 || LastCyan() != "From left to right or from up to down") return;
    left = true;
    ExitCurGame(z);
  });
  PCLearnMode(z);

  ASSERT_TRUE(left);
  EXPECT_EQ(LastCyan(), "From left to right or from up to down");
  EXPECT_EQ(z.FlagLearn, 2);
  EXPECT_EQ(z.FlagGameMode, GameMode::None);
}

// Leaving while the help panel is shown disabled gives the help back its use.
TEST_F(LearnTest, LeavingDuringTheHelpStepEnablesTheHelpAgain) {
  UseDictionary({"zzzzzzzz"});
  bool left = false;
  OnSleep([&](int ms) {
    if (left || ms != 10 || LastCyan() != "For more help in game press F1") return;
    EXPECT_FALSE(z.frmHelpEnabled);
    EXPECT_TRUE(HelpPanelShown(z));
    left = true;
    ExitCurGame(z);
  });
  PCLearnMode(z);

  ASSERT_TRUE(left);
  EXPECT_EQ(LastCyan(), "For more help in game press F1");
  EXPECT_TRUE(z.frmHelpEnabled);
}

TEST_F(LearnTest, WaitLastsItsDelayUnlessClickedOrLeft) {
  struct Case {
    int flagAtFirstRound;  // FlagLearn set at the first yield of the wait, -1 none
    int tenMsRounds;
    int flagAfter;
    bool arrowClickableAfter;
  };
  const Case cases[] = {
      {-1, 201, 0, false},  // 2000 ms: rounds 0..200
      {1, 0, 0, false},     // clicked during the arrow's first run
      {2, 0, 2, true},      // left: returns at once, the arrow as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flagAtFirstRound);
    port.calls.clear();
    z.FlagLearn = 0;
    bool set = false;
    port.onYield = [&] {
      if (!set && c.flagAtFirstRound >= 0) {
        set = true;
        z.FlagLearn = c.flagAtFirstRound;
      }
    };
    SleepLearnMode(z, 2000);
    EXPECT_EQ(CountCalls("Sleep|10"), c.tenMsRounds);
    EXPECT_EQ(z.FlagLearn, c.flagAfter);
    EXPECT_EQ(z.arrowClickable, c.arrowClickableAfter);
  }
}

TEST_F(LearnTest, ArrowRunsThroughItsFivePictures) {
  std::vector<int> pictures;
  port.onYield = [&, yields = 0]() mutable {
    if (port.yields == yields) return;  // a sleep, not a yield
    yields = port.yields;
    pictures.push_back(z.arrowPicture);
  };
  SelArr(z, z.screen(), 50, true);
  EXPECT_TRUE(z.arrowClickable);
  SelArr(z, z.screen(), 50, false);
  EXPECT_FALSE(z.arrowClickable);
  EXPECT_EQ(pictures, (std::vector<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1}));
  EXPECT_EQ(CountCalls("Sleep|50"), 10);
}

TEST_F(LearnTest, LearnPanelFlags) {
  ShowHideLearnPanel(z, z.ui, -1);
  EXPECT_TRUE(z.learnPanelVisible);
  ShowHideLearnPanel(z, z.ui, 1);
  EXPECT_TRUE(z.learnPanelVisible);
  ShowHideLearnPanel(z, z.ui, 0);
  EXPECT_FALSE(z.learnPanelVisible);
  ShowHideLearnPanel(z, z.ui, 7);
  EXPECT_FALSE(z.learnPanelVisible);
}

// The pointer blinks slower and slower until it is gone, waits a second, and
// blinks faster and faster until it is back.
TEST_F(LearnTest, PointerFadesAwayAndComesBack) {
  std::vector<int> sleeps;
  std::vector<bool> visibleAtSleep;
  OnSleep([&](int ms) {
    sleeps.push_back(ms);
    visibleAtSleep.push_back(z.curHelpBtnsVisible);
  });
  curHelpBtns_Click(z, z.screen());

  std::vector<int> expected;
  for (int d = 1; d <= 512; d *= 2) expected.insert(expected.end(), {d, d});
  expected.push_back(1000);
  for (int d : {100, 50, 25, 12, 6, 3, 1, 0, 0, 0}) expected.insert(expected.end(), {d, d});
  EXPECT_EQ(sleeps, expected);
  ASSERT_EQ(visibleAtSleep.size(), expected.size());
  EXPECT_TRUE(visibleAtSleep[0]);    // first shown, then hidden
  EXPECT_FALSE(visibleAtSleep[20]);  // gone during the second's pause
  EXPECT_FALSE(visibleAtSleep[21]);  // then hidden first, shown second
  EXPECT_TRUE(z.curHelpBtnsVisible);
}

}  // namespace
}  // namespace zarvek::testing
