// The computer's whole turn against a person, and its letter exchange.
#include "core/computer/full_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "computer_fixture.h"
#include "core/computer/exchange.h"
#include "core/model/heap.h"

namespace zarvek::testing {
namespace {

// Runs the computer's whole turn on staged desks, hands, heaps and word lists, and checks how it
// ends: a word laid, an exchange, a pass or the end of the game. Each test sets the position and
// the word list first, makes the move, then reads the outcome from the game state, the word log
// and the calls recorded by the port. Player 1 gets letters by default because an empty opposing
// hand ends the game by itself. The last two tests call the exchange directly, without a turn
// around it.
class FullTurnTest : public ComputerTest {
 protected:
  FullTurnTest() {
    z.MenuPanelShown = false;  // a game is under way
    z.ActivePlayer = 2;
    z.FlagPCRetStars = false;
    SetHand(1, "XYZ");
  }
  // Only 'A' on the centre cell: the first word lies there already.
  void CentreA() {
    SetDesk({"...............", "...............", "...............", "...............",
             "...............", "...............", "...............", ".......A......."});
    MidGame();
  }
  // Reads the console lines, which outlive a turn, so a test that plays twice on the same state
  // must reset them in between.
  bool Ended() const {
    return std::find(z.ConLines.begin(), z.ConLines.end(), "End of game.") != z.ConLines.end();
  }
  // Matches the whole message, trailing blanks included.
  bool Shown(const std::string& text) const {
    const auto m = port.Messages();
    return std::find(m.begin(), m.end(), text) != m.end();
  }
  // Counts the ") " behind each entry's number, as in "1) house 8". An exchange line such as
  // "change letters::pl2" has none and is not counted.
  int WordsLogged() const {
    int n = 0;
    for (std::size_t at = z.txtWords.find(") "); at != std::string::npos;
         at = z.txtWords.find(") ", at + 1)) {
      ++n;
    }
    return n;
  }
  void EmptyHeap() { z.HeapEng.fill(0); }
};

// A limit of 10 is reached by QA's 11 points, so one word is laid and the game ends; 0 means no
// limit, so both words are laid and the turn passes.
struct LimitCase {
  int limit;
  int words;
  bool ended;
};

// QA (11 points) first, then AB, which empties the hand.
TEST_F(FullTurnTest, PointsLimitStopsTheWordsAtOnce) {
  for (const LimitCase c : {LimitCase{10, 1, true}, LimitCase{0, 2, false}}) {
    SCOPED_TRACE(c.limit);
    // Both cases share one game, so whatever the first left on the desk, in the log, on the
    // console and in the call record would be counted in the second.
    ClearDesk(z);
    z.txtWords.clear();
    z.ConLines = {};
    port.calls.clear();
    CentreA();
    SetHand(1, "XYZ");
    SetHand(2, "BQ");
    z.PointsLimit = c.limit;
    UseWords({"AB", "QA"});
    PCFullMove(z, 2);
    EXPECT_EQ(WordsLogged(), c.words);
    EXPECT_EQ(Ended(), c.ended);
    EXPECT_EQ(Shown("Maximum points ..."), c.ended);
    EXPECT_EQ(z.MenuEnabled(MenuItem::lblNext), !c.ended);
    EXPECT_EQ(z.ActivePlayer, c.ended ? 0 : 1);
  }
}

TEST_F(FullTurnTest, FullHandThatLaysNothingIsExchanged) {
  SetHand(2, "QQQQQQQ");
  UseWords({"ZZZ"});
  MidGame();
  PCFullMove(z, 2);
  // FlagEndGame counts turns in a row without a word; the exchange does not spare the turn from
  // being counted.
  EXPECT_EQ(z.FlagEndGame, 1);
  EXPECT_TRUE(Shown("I want change letters ..."));
  const auto& calls = port.calls;
  std::vector<int> pauses;
  // Pairs each letter sound with the call recorded right after it, whose pause follows the six
  // characters of "Sleep|". Writing i + 1 < size keeps calls[i + 1] in range, even for an empty
  // record.
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
    if (calls[i] == "PlaySound|sounds\\sound1.wav|0")
      pauses.push_back(std::stoi(calls[i + 1].substr(6)));
  }
  ASSERT_EQ(pauses.size(), 7u);
  for (const int ms : pauses) {
    EXPECT_GE(ms, 250);
    EXPECT_LE(ms, 550);
  }
  EXPECT_EQ(z.txtWords, "\r\nchange letters::pl2");
  EXPECT_EQ(IHaveNLetters(z, 2), 7);
  EXPECT_EQ(z.ActivePlayer, 1);
  EXPECT_TRUE(Shown("Your move, Player-1"));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblNext));
  EXPECT_TRUE(z.frmAddPanelEnabled);
  EXPECT_FALSE(Ended());
}

TEST_F(FullTurnTest, FewerLettersThatLayNothingJustPass) {
  SetHand(2, "QQQQQ");
  // Nothing can be drawn, so the five letters checked below are the ones the hand began with.
  EmptyHeap();
  UseWords({"ZZZ"});
  MidGame();
  PCFullMove(z, 2);
  EXPECT_EQ(z.FlagEndGame, 1);
  EXPECT_FALSE(Shown("I want change letters ..."));
  EXPECT_EQ(z.txtWords, "");
  EXPECT_EQ(IHaveNLetters(z, 2), 5);
  EXPECT_EQ(z.ActivePlayer, 1);
}

TEST_F(FullTurnTest, FourthTurnWithoutAWordEndsTheGame) {
  SetHand(2, "QQQQQQQ");
  // Three wordless turns are already counted; this one makes four, which ends the game before any
  // exchange is offered.
  z.FlagEndGame = 3;
  UseWords({"ZZZ"});
  MidGame();
  PCFullMove(z, 2);
  EXPECT_EQ(z.FlagEndGame, 4);
  EXPECT_TRUE(Ended());
  EXPECT_FALSE(Shown("I want change letters ..."));
  EXPECT_EQ(z.ActivePlayer, 0);
}

TEST_F(FullTurnTest, EmptyHandAtTheStartEndsTheGame) {
  SetHand(2, "");
  UseWords({"AB"});
  PCFullMove(z, 2);
  // Set straight to 4, the same value that four wordless turns reach.
  EXPECT_EQ(z.FlagEndGame, 4);
  EXPECT_TRUE(Shown("I have not more letters ( Player-2 ) "));
  EXPECT_TRUE(Ended());
  EXPECT_TRUE(port.CallsStartingWith("ShowMessage||").empty());  // no search
}

TEST_F(FullTurnTest, LastLettersLaidGiveTheBonusAndTheTurnPasses) {
  CentreA();
  SetHand(2, "B");
  // Starts above zero so that the reset by a laid word shows.
  z.FlagEndGame = 2;
  UseWords({"AB"});
  PCFullMove(z, 2);
  // AB scores 4, and laying the last letter of the hand adds 15. The hand is then refilled to
  // seven from the heap.
  EXPECT_EQ(z.ScorePlayer2, 4 + 15);
  EXPECT_EQ(z.FlagEndGame, 0);  // a word was laid
  EXPECT_EQ(IHaveNLetters(z, 2), 7);
  EXPECT_EQ(z.ActivePlayer, 1);
  EXPECT_FALSE(Ended());
}

TEST_F(FullTurnTest, PlayerWithoutLettersAfterTheTurnEndsTheGame) {
  SetHand(1, "");
  SetHand(2, "QQQ");
  UseWords({"ZZZ"});
  MidGame();
  PCFullMove(z, 2);
  EXPECT_TRUE(Shown("You haven't more letters ( Player-1 ) "));
  EXPECT_EQ(z.FlagEndGame, 4);
  EXPECT_TRUE(Ended());
}

// A match plays this turn for player 1 too: the limit reads the mover's
// score, and the game ends when the other hand is empty.
TEST_F(FullTurnTest, PlayerOneTurnReadsItsOwnScoreAndTheOtherHand) {
  CentreA();
  z.ActivePlayer = 1;
  SetHand(1, "BQ");
  SetHand(2, "XYZ");
  UseWords({"AB", "QA"});
  z.ScorePlayer2 = 500;
  z.PointsLimit = 10;
  PCFullMove(z, 1);
  EXPECT_EQ(WordsLogged(), 1);  // QA reaches the limit with player 1's own points
  EXPECT_TRUE(Shown("Maximum points ..."));
  EXPECT_TRUE(Ended());

  // The second half turns the limit off and empties the heap, so only the other hand can end the
  // game. The call record is kept, but player 2 held XYZ before, so the message checked below
  // belongs to this turn.
  ClearDesk(z);
  z.txtWords.clear();
  z.ConLines = {};
  CentreA();
  z.ActivePlayer = 1;
  z.PointsLimit = 0;
  SetHand(1, "Q");
  SetHand(2, "");
  EmptyHeap();
  UseWords({"QA"});
  PCFullMove(z, 1);
  EXPECT_EQ(WordsLogged(), 1);
  EXPECT_TRUE(Shown("You haven't more letters ( Player-2 ) "));
  EXPECT_TRUE(Ended());
}

TEST_F(FullTurnTest, WindowGoesToTheTrayWhileTheComputerThinks) {
  z.FlagHideToTray = true;
  CentreA();
  SetHand(2, "BQ");
  UseWords({"AB"});
  PCFullMove(z, 2);
  // Comparing the whole list demands exactly one hide followed by one show.
  EXPECT_EQ(port.CallsStartingWith("ShowMainWindow|"),
            (std::vector<std::string>{"ShowMainWindow|0", "ShowMainWindow|1"}));
}

TEST_F(FullTurnTest, LeavingTheGameDuringTheSearchEndsIt) {
  CentreA();
  SetHand(2, "BQ");
  // The filler words make the search yield before it reaches AB. AB would fit the centre A, so an
  // empty log proves the search was abandoned.
  std::vector<std::string> words(150, "ZZZZ");
  words.push_back("AB");
  UseWords(words);
  port.onYield = [this] { z.FlagGameInAction = false; };
  PCFullMove(z, 2);
  EXPECT_EQ(z.txtWords, "");
  // A turn broken off this way is not counted as one without a word.
  EXPECT_EQ(z.FlagEndGame, 0);
  EXPECT_TRUE(Ended());
}

using ComputerExchangeTest = ComputerTest;

// With an empty heap the seven new letters can only be the seven returned.
TEST_F(ComputerExchangeTest, WholeHandGoesBackBeforeAnyLetterIsDrawn) {
  z.HeapEng.fill(0);
  SetHand(1, "ABCDEF*");
  PCChangeLetters(z, 1);
  std::string drawn;
  for (int j = 1; j <= kHandSlots; ++j) drawn += z.letter1[j].letter;
  // Letters are drawn in no fixed order, so they are sorted before comparing; the star sorts ahead
  // of the letters.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, "*ABCDEF");
  // Zero again means that all seven returned letters were drawn back out.
  EXPECT_EQ(std::accumulate(z.HeapEng.begin(), z.HeapEng.end(), 0), 0);
  EXPECT_EQ(z.txtWords, "\r\nchange letters::pl1");
  EXPECT_FALSE(z.FlagGameInAction);
  EXPECT_TRUE(z.frmAddPanelEnabled);
  for (int j = 1; j <= kHandSlots; ++j) {
    EXPECT_TRUE(z.letter1[j].tileVisible);
    EXPECT_EQ(z.letter1[j].value, ValueOfLetter(z, z.letter1[j].letter, false));
  }
}

TEST_F(ComputerExchangeTest, EmptyHeapLeavesSlotsEmpty) {
  z.HeapEng.fill(0);
  SetHand(2, "AB");
  PCChangeLetters(z, 2);
  EXPECT_EQ(IHaveNLetters(z, 2), 2);
  // Only A and B went back, so the draw runs dry after two slots; the third shows no tile and has
  // no value.
  EXPECT_FALSE(z.letter2[3].tileVisible);
  EXPECT_EQ(z.letter2[3].value, "");
  // The sound is played for each letter drawn, not for each slot.
  EXPECT_EQ(port.CallsStartingWith("PlaySound|sounds\\sound1.wav").size(), 2u);
}

}  // namespace
}  // namespace zarvek::testing
