// One scripted game of two players at one machine, from the deal to the
// winner, through the operations the mouse reaches.
#include <gtest/gtest.h>

#include "../move/play_fixture.h"
#include "core/flow/exchange.h"
#include "core/flow/turns.h"
#include "core/model/heap.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/rules/dictionary.h"

namespace zarvek::testing {
namespace {

class TwoPlayerGame : public PlayTest {};

TEST_F(TwoPlayerGame, FromTheDealToTheWinner) {
  Dictionary({"cat", "cow", "toe"});
  StartTwoPlayers("CATXO", "O*RRRRR");
  HeapOf("E");

  // Player 1: C and T with a gap; the marked word is refused as incomplete,
  // a drop while marking is refused, and the move is taken back.
  EXPECT_TRUE(Drop('C', 7, 8));
  EXPECT_TRUE(Drop('T', 9, 8));
  Press(7, 8);
  Press(9, 8);
  Press(9, 8);
  EXPECT_TRUE(Shown("You must select all word !"));
  EXPECT_FALSE(Drop('A', 8, 8));
  EXPECT_TRUE(Shown("You are begin selecting word !"));
  Label1_DblClick(z, CellIndex(1, 1));
  EXPECT_EQ(HandLetters(1), "CATXO");
  DropWord("CAT", 7, 8, true);
  SelectAndSubmit(7, 8, 3, true);
  EXPECT_EQ(z.ScorePlayer1, 5);
  EXPECT_EQ(At(8, 8).State(), CellState::Old);

  NextMove(z);  // draws the heap's last E
  EXPECT_EQ(HandLetters(1), "EXO");
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_TRUE(Shown("Your move, Player-2"));

  // Player 2 exchanges two tiles; the heap holds only them, so they return.
  lblChange_Click(z);
  ExchangePick(z, 2, 3);
  ExchangePick(z, 2, 4);
  EXPECT_EQ(z.HeapEng['R' - 'A' + 1], 2);
  lblChange_Click(z);
  EXPECT_EQ(HandLetters(2), "O*RRRRR");
  EXPECT_EQ(z.ActivePlayer, 1);
  EXPECT_NE(z.txtWords.find("change letters::pl2"), std::string::npos);

  // Player 1: "ax" is not known; the input dialog adds it.
  EXPECT_TRUE(Drop('X', 8, 9));
  Press(8, 8);
  Press(8, 9);
  Press(8, 9);
  EXPECT_TRUE(WordInDictionary(z, "ax"));
  EXPECT_EQ(z.ScorePlayer1, 14);

  NextMove(z);  // the heap is empty: the hand is unchanged
  EXPECT_EQ(z.FlagEndGame, 1);
  EXPECT_EQ(z.ActivePlayer, 2);

  // Player 2: "cow" down from C, with a star chosen as W.
  EXPECT_TRUE(Drop('O', 7, 9));
  EXPECT_TRUE(Drop('*', 7, 10));
  Press(7, 8);
  Press(7, 9);
  Press(7, 10);
  ASSERT_TRUE(z.frmSelectLetter.Visible);
  lblSelLetter_MouseDown(z, z, z.ui, 'W' - 'A');
  lblSelLetter_MouseUp(z, 'W' - 'A');
  EXPECT_EQ(z.SelectedWord, "cow");
  Press(7, 10);
  EXPECT_EQ(z.ScorePlayer2, 5);
  EXPECT_EQ(z.FlagEndGame, 0);
  NextMove(z);
  EXPECT_EQ(z.FlagEndGame, 1);

  // Player 1 lays the last two letters: "toe" and the all-letters bonus.
  DropWord("OE", 9, 9, false);
  SelectAndSubmit(9, 8, 3, false);
  EXPECT_EQ(z.ScorePlayer1, 14 + 4 + 15);
  EXPECT_EQ(z.ActivePlayer, 2);

  // Player 2 passes; player 1 has no letters: the game ends.
  port.calls.clear();
  NextMove(z);
  EXPECT_EQ(z.FlagEndGame, 4);
  EXPECT_EQ(port.Messages(), (std::vector<std::string>{"You haven't more letters ( Player-1 ) ",
                                                       "1 - player win ( Player-1 )",
                                                       "-   E n d   o f   g a m e   -"}));
  EXPECT_EQ(z.ActivePlayer, 0);
  EXPECT_EQ(z.txtWords,
            "\r\n1) cat 5\r\nchange letters::pl2\r\n2) ax 9\r\n3) cow 5\r\n4) toe 4"
            "\r\n+15 pts.Player-1");
}

}  // namespace
}  // namespace zarvek::testing
