// Whoever writes the word list, the list is shown with its caret at the end,
// so the newest entry is in view: the computer's words and bonus, its stars,
// its exchange and a loaded game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer_fixture.h"
#include "core/computer/exchange.h"
#include "core/computer/full_turn.h"
#include "core/computer/ret_stars.h"
#include "core/storage/files.h"
#include "core/storage/save_game.h"

namespace zarvek::testing {
namespace {

class WordListCaretTest : public ComputerTest {
 protected:
  WordListCaretTest() {
    z.MenuPanelShown = false;
    z.FlagPCRetStars = true;
    z.txtWords = "\r\n1) at 2";
    z.txtWordsSelStart = 3;  // as the used-word check's blink leaves it
    shown_ = z.txtWords;
    // Each repaint of a changed list must find the caret at its end.
    port.onRefresh = [this](View what) {
      if ((what != View::Words && what != View::All) || z.txtWords == shown_) return;
      shown_ = z.txtWords;
      const bool atEnd =
          z.txtWordsSelStart == static_cast<int>(z.txtWords.size()) && z.txtWordsSelLength == 1;
      shown.push_back(z.txtWords.substr(z.txtWords.rfind('\n') + 1) +
                      (atEnd ? "" : " (caret off)"));
    };
  }

  std::vector<std::string> shown;  // the newest line at each change, in order

 private:
  std::string shown_;
};

// The hand's last letter makes AB: the word, then the all-letters bonus.
TEST_F(WordListCaretTest, ComputersWordAndBonus) {
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", ".......A......."});
  MidGame();
  SetHand(1, "XYZ");
  SetHand(2, "B");
  z.ActivePlayer = 2;
  UseWords({"AB"});
  PCFullMove(z, 2);
  EXPECT_EQ(shown, (std::vector<std::string>{"2) ab 4", "+15 pts.Player-2"}));
}

TEST_F(WordListCaretTest, ComputersStarTakenBack) {
  Cell& star = z.Label1[CellIndex(5, 8)];
  star.caption = "*";
  star.draggable = true;
  z.ArrOfStarValues[0] = "E";
  z.ArrOfStarCoordinates[0] = std::to_string(CellIndex(5, 8));
  SetHand(2, "QEZ");
  PCRetStars(z, 2);
  EXPECT_EQ(shown, std::vector<std::string>{"> 'e' (+1pts.)::pl2"});
}

TEST_F(WordListCaretTest, ComputersExchange) {
  SetHand(2, "QQQQQQQ");
  PCChangeLetters(z, 2);
  EXPECT_EQ(shown, std::vector<std::string>{"change letters::pl2"});
}

TEST_F(WordListCaretTest, LoadedGame) {
  z.SavePath = dir.File("save.sav");
  z.FlagGameMode = GameMode::OnePlayer;
  z.ActivePlayer = 1;
  SetHand(1, "ABCDEFG");
  SetHand(2, "ABCDEFG");
  std::string words;
  for (int i = 1; i <= 40; ++i) words += "\r\n" + std::to_string(i) + ") word " + std::to_string(i);
  z.txtWords = words;
  CreateArrDesk(z);
  ASSERT_TRUE(ReplaceFileAtomically(z.SavePath, WriteSavedGame(CaptureSavedGame(z, z))));
  z.txtWords = "\r\n1) at 2";
  z.txtWordsSelStart = 0;
  LoadGame(z);
  ASSERT_EQ(z.txtWords, words);
  EXPECT_EQ(shown, std::vector<std::string>{"40) word 40"});
}

}  // namespace
}  // namespace zarvek::testing
