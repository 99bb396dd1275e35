// Starting a game, passing the turn, the end of the game and leaving it.
#include "core/flow/turns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../move/play_fixture.h"
#include "core/model/heap.h"
#include "core/panels/panels.h"

namespace zarvek::testing {
namespace {

// Builds on PlayTest, whose helpers set the hands, the heap and the desk. The tests then check the
// state in z and the order of calls recorded by the port.
class TurnsTest : public PlayTest {
 protected:
  const std::string& LastConsoleLine() const { return z.ConLines[z.ConCurLine - 1]; }
  // The heap is kept as a count for each letter, so its size is the sum of the counts.
  int HeapSize() const {
    int n = 0;
    for (const int count : z.HeapEng) n += count;
    return n;
  }
};

TEST_F(TurnsTest, AGameStartsWithAFreshDealAndPlayerOneToMove) {
  struct Case {
    void (*start)(Zarvek&);
    MenuItem item;
    GameMode mode;
    const char* line;
  };
  const Case cases[] = {
      {lblNewGame_Click, MenuItem::lblNewGame, GameMode::OnePlayer, "Begin new game (One player)."},
      {lblPeople_Click, MenuItem::lblPeople, GameMode::TwoPlayers,
       "Begin new game (Two players)."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Traces of an earlier game are planted here, and the checks below expect the start to wipe
    // each of them. In the second round the game of the first is still on as well.
    z.ScorePlayer2 = 9;
    z.FlagEndGame = 3;
    z.txtWords = "\r\n1) old 4";
    z.SelectedWord = "old";
    z.AddWordAnswer = "old";
    z.frmTotalLettersVisible = true;
    z.frmTotalLettersTop = 25;
    port.calls.clear();
    c.start(z);
    EXPECT_EQ(z.FlagGameMode, c.mode);
    EXPECT_EQ(IHaveNLetters(z, 1), 7);
    EXPECT_EQ(IHaveNLetters(z, 2), 7);
    // The full heap has 70 tiles and each of the two hands takes 7, which leaves 56.
    EXPECT_EQ(HeapSize(), 70 - 14);
    EXPECT_EQ(z.ActivePlayer, 1);
    EXPECT_TRUE(z.light1On);
    for (int s = 1; s <= kHandSlots; ++s) {
      // Only the hand of the player to move can be dragged. Player 2's tiles are shown but fixed.
      EXPECT_TRUE(z.letter1[s].draggable);
      EXPECT_FALSE(z.letter2[s].draggable);
      EXPECT_TRUE(z.letter2[s].tileVisible);
      EXPECT_EQ(z.letter1[s].value, ValueOfLetter(z, z.letter1[s].letter, false));
    }
    EXPECT_EQ(z.ScorePlayer2, 0);
    EXPECT_EQ(z.FlagEndGame, 0);
    EXPECT_EQ(z.txtWords, "");
    EXPECT_EQ(z.SelectedWord, "");
    EXPECT_EQ(z.AddWordAnswer, "");
    EXPECT_FALSE(z.MenuEnabled(c.item));
    EXPECT_TRUE(z.MenuEnabled(MenuItem::lblNext));
    EXPECT_TRUE(z.MenuEnabled(MenuItem::lblChange));
    EXPECT_TRUE(z.MenuEnabled(MenuItem::lblSaveGame));
    EXPECT_FALSE(FrmStatisticShown(z));
    EXPECT_NE(IndexOf("HideMenuPanel"), -1);
    EXPECT_FALSE(z.MenuPanelShown);
    EXPECT_FALSE(z.ConShown);
    EXPECT_EQ(LastConsoleLine(), c.line);
  }
}

// The same menu handler also starts a network game, so it must not overwrite a mode that is
// already set.
TEST_F(TurnsTest, TwoPlayersKeepTheNetworkMode) {
  z.FlagGameMode = GameMode::Network;
  lblPeople_Click(z);
  EXPECT_EQ(z.FlagGameMode, GameMode::Network);
  EXPECT_EQ(z.ActivePlayer, 1);
}

TEST_F(TurnsTest, NextMoveAtTheWrongMomentOnlyHints) {
  struct Case {
    GameMode mode;
    bool exchanging;
    bool firstWordDue;
    const char* hint;
  };
  // The first case has both an exchange under way and the first word still due, and it is the
  // exchange that decides the hint. With letters lying on the desk, the hint depends on whether
  // the first word has been laid.
  const Case cases[] = {
      {GameMode::TwoPlayers, true, true, "Please, finish change letters !"},
      {GameMode::TwoPlayers, false, true, "Select word (click right mouse button"},
      {GameMode::TwoPlayers, false, false, "First, drop letters from desk ..."},
      {GameMode::OnePlayer, false, true, "Select word (click right mouse button"},
      {GameMode::OnePlayer, false, false, "First, drop letters from desk ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    StartTwoPlayers("ABCDEFG", "HIJKLMN");
    z.FlagGameMode = c.mode;
    z.FlagMostFirstMove = c.firstWordDue;
    if (c.exchanging) {
      z.FlagBeginChange = true;
    } else {
      ASSERT_TRUE(Drop('A', 3, 3));
    }
    // Setting up the hands and the drop may show messages, so the record is cleared to leave just
    // the hint.
    port.calls.clear();
    NextMove(z);
    EXPECT_EQ(port.Messages(), std::vector<std::string>{c.hint});
    EXPECT_EQ(z.ActivePlayer, 1);
    EXPECT_EQ(z.FlagEndGame, 0);
    // A refused pass draws nothing: after the drop the hand still has 6 letters, and the turn
    // stays with player 1.
    EXPECT_EQ(IHaveNLetters(z, 1), c.exchanging ? 7 : 6);
  }
}

// The hand has six letters and the heap a single Q. Drawing it changes the hand, so FlagEndGame
// stays 0 although no word was laid.
TEST_F(TurnsTest, APassThatRefillsTheHandIsNotCounted) {
  StartTwoPlayers("ABCDEF", "HIJKLMN");
  HeapOf("Q");
  NextMove(z);
  EXPECT_EQ(HandLetters(1), "ABCDEFQ");
  EXPECT_EQ(z.FlagEndGame, 0);
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_TRUE(z.letter2[1].draggable);
  EXPECT_FALSE(z.letter1[1].draggable);
  EXPECT_EQ(port.Messages(), std::vector<std::string>{"Your move, Player-2"});
}

TEST_F(TurnsTest, FourPassesInARowEndTheGameWithoutAWinner) {
  StartTwoPlayers("ABCDEFG", "HIJKLMN");
  // With an empty heap no pass can refill a hand, so every one counts.
  HeapOf("");
  for (int pass = 1; pass <= 3; ++pass) {
    NextMove(z);
    EXPECT_EQ(z.FlagEndGame, pass);
  }
  // After three passes the turn has gone from 1 to 2, to 1 and back to 2, so the fourth pass is
  // player 2's.
  EXPECT_EQ(z.ActivePlayer, 2);
  port.calls.clear();
  NextMove(z);
  EXPECT_EQ(z.FlagEndGame, 4);
  EXPECT_EQ(port.Messages(), std::vector<std::string>{"-   E n d   o f   g a m e   -"});
  EXPECT_TRUE(port.CallsStartingWith("Sleep").empty());  // nobody scored
  EXPECT_EQ(z.ActivePlayer, 0);
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblNext));
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblChange));
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblSaveGame));
  for (int s = 1; s <= kHandSlots; ++s) {
    EXPECT_FALSE(z.letter1[s].draggable);
    EXPECT_FALSE(z.letter2[s].draggable);
  }
  EXPECT_EQ(z.FlagGameMode, GameMode::TwoPlayers);  // the game stays on the screen
  EXPECT_EQ(LastConsoleLine(), "End of game.");
}

TEST_F(TurnsTest, TheNextPlayerWithoutLettersEndsTheGame) {
  StartTwoPlayers("ABCDEFG", "");
  HeapOf("");
  NextMove(z);
  // The counter jumps straight to 4, the value that ends the game, without waiting for four
  // passes.
  EXPECT_EQ(z.FlagEndGame, 4);
  EXPECT_EQ(port.Messages(), (std::vector<std::string>{"You haven't more letters ( Player-2 ) ",
                                                       "-   E n d   o f   g a m e   -"}));
  // Looks at the call right after the message: the pause must come next, or the closing message
  // would replace this one at once.
  EXPECT_EQ(port.calls[IndexOf("ShowMessage|You haven't more letters ( Player-2 ) |00FFFF") + 1],
            "Sleep|2000");
}

TEST_F(TurnsTest, TheEndAnnouncesTheWinnerBetweenWaits) {
  struct Case {
    int score1, score2;
    std::vector<std::string> calls;
  };
  const std::string end = "ShowMessage|-   E n d   o f   g a m e   -|00FFFF";
  const Case cases[] = {
      {10, 5, {"Sleep|1000", "ShowMessage|1 - player win ( Player-1 )|00FFFF", "Sleep|2000", end}},
      {3, 8, {"Sleep|1000", "ShowMessage|2 - player win ( Player-2 )|00FFFF", "Sleep|2000", end}},
      {4, 4, {"Sleep|1000", "Sleep|2000", end}},
      {0, 0, {end}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score1);
    StartTwoPlayers("A", "B");
    z.ScorePlayer1 = c.score1;
    z.ScorePlayer2 = c.score2;
    EndOfGame(z);
    std::vector<std::string> shown;
    for (const std::string& call : port.calls) {
      // Searching backwards from position 0 can match only at the start, so this keeps the waits
      // and messages and leaves out all other calls.
      if (call.rfind("Sleep", 0) == 0 || call.rfind("ShowMessage", 0) == 0) shown.push_back(call);
    }
    EXPECT_EQ(shown, c.calls);
  }
}

// No game has been started here, so the end must neither show a message nor disturb the menu.
TEST_F(TurnsTest, WithTheMenuInPlaceTheEndIsOnlyLogged) {
  EndOfGame(z);
  EXPECT_TRUE(port.Messages().empty());
  EXPECT_EQ(LastConsoleLine(), "End of game.");
  EXPECT_TRUE(z.frmAddPanelEnabled);
}

TEST_F(TurnsTest, AgainstTheComputerPassesOfBothSidesCount) {
  lblNewGame_Click(z);
  HeapOf("");  // and no dictionary: nobody can lay a word
  port.calls.clear();
  NextMove(z);
  // One call covers a whole round: the player passes, the computer finds no word and passes too,
  // and the turn comes back. The second round brings the count from 2 to 4 and ends the game.
  EXPECT_EQ(z.FlagEndGame, 2);  // the player's pass and the computer's
  EXPECT_EQ(z.ActivePlayer, 1);
  EXPECT_EQ(port.Messages().back(), "Your move, Player-1");
  EXPECT_TRUE(z.letter1[1].draggable);
  EXPECT_FALSE(z.letter2[1].draggable);
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblNext));
  NextMove(z);
  EXPECT_EQ(z.FlagEndGame, 4);
  EXPECT_EQ(z.ActivePlayer, 0);
  EXPECT_EQ(port.Messages().back(), "-   E n d   o f   g a m e   -");
}

TEST_F(TurnsTest, CancellingTheExitQuestionChangesNothing) {
  StartTwoPlayers("ABCDEFG", "HIJKLMN");
  ASSERT_TRUE(Drop('A', 8, 8));
  z.ScorePlayer2 = 7;
  z.txtWords = "\r\n1) ab 4";
  // These are copies, not references, so they keep the state from before the question.
  const auto cells = z.Label1;
  const auto hand1 = HandLetters(1);
  const auto menus = z.menuEnabled;
  port.msgBoxAnswers = {MsgBoxAnswer::Cancel};
  port.calls.clear();
  ExitCurGame(z);
  // The question must be the only call. Any other would mean that something was changed or redrawn
  // before the answer was known.
  EXPECT_EQ(port.calls, std::vector<std::string>{"MessageBox|Are you sure want end this game ?"});
  EXPECT_EQ(z.FlagGameMode, GameMode::TwoPlayers);
  EXPECT_EQ(z.ActivePlayer, 1);
  EXPECT_EQ(z.ScorePlayer2, 7);
  EXPECT_EQ(z.txtWords, "\r\n1) ab 4");
  EXPECT_EQ(HandLetters(1), hand1);
  EXPECT_EQ(z.menuEnabled, menus);
  EXPECT_EQ(z.LettersOnDesk, 1);
  for (int i = 0; i < kCells; ++i) EXPECT_EQ(z.Label1[i].caption, cells[i].caption);
}

TEST_F(TurnsTest, LeavingTheGameReturnsToTheMenu) {
  StartTwoPlayers("ABCDEFG", "HIJKLMN");
  ASSERT_TRUE(Drop('A', 8, 8));
  // The game is left in the middle of an exchange, with the menu caption changed and the letter
  // window open, so that leaving has to undo these too.
  z.FlagBeginChange = true;
  z.captions[Caption::lblChange] = z.StrMenu10;
  z.frmSelectLetter.Visible = true;
  z.txtWords = "\r\n1) ab 4";
  port.calls.clear();
  lblExitGame_Click(z);
  EXPECT_EQ(z.FlagGameMode, GameMode::None);
  EXPECT_EQ(z.ActivePlayer, 0);
  EXPECT_EQ(z.FlagLearn, 2);
  EXPECT_FALSE(z.FlagGameInAction);
  EXPECT_EQ(At(8, 8).State(), CellState::Empty);
  EXPECT_EQ(HandLetters(1), "");
  EXPECT_EQ(z.captions[Caption::lblChange], "Change letters");
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblChange));
  EXPECT_FALSE(z.frmSelectLetter.Visible);
  // Clearing the game is drawn out in ten short waits.
  EXPECT_EQ(port.CallsStartingWith("Sleep|10").size(), 10u);
  for (MenuItem item :
       {MenuItem::lblNewGame, MenuItem::lblDemo, MenuItem::lblPeople, MenuItem::lblLoadGame}) {
    EXPECT_TRUE(z.MenuEnabled(item)) << MenuItemName(item);
  }
  EXPECT_NE(IndexOf("ShowMenuPanel"), -1);
  EXPECT_TRUE(z.MenuPanelShown);
  EXPECT_EQ(z.txtWords, "");
  // Other lines may follow this one on the console, so the whole buffer is searched and not just
  // its last line.
  EXPECT_NE(std::find(z.ConLines.begin(), z.ConLines.end(), "Exit from current game."),
            z.ConLines.end());
  EXPECT_EQ(port.Messages().size(), 1u);  // only the cleared desk's version line
}

}  // namespace
}  // namespace zarvek::testing
