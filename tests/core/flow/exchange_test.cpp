// The player's letter exchange: opening, giving tiles back, closing.
#include "core/flow/exchange.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../move/play_fixture.h"
#include "core/flow/turns.h"
#include "core/move/laying.h"

namespace zarvek::testing {
namespace {

// Drives the letter exchange through its one button: the first lblChange_Click opens it,
// ExchangePick gives tiles back, and the second click refills the hand and passes the turn. SetUp
// deals two known hands and empties the heap, so a refill can draw only what the player has just
// returned. The tests then read the hands, the captions and the messages recorded by the port.
class ExchangeTest : public PlayTest {
 protected:
  void SetUp() override {
    StartTwoPlayers("ABCDEFG", "HIJKLMN");
    HeapOf("");  // the heap then holds only the tiles given back
  }
  static std::string Sorted(std::string s) {
    std::sort(s.begin(), s.end());
    return s;
  }
};

TEST_F(ExchangeTest, NoExchangeWithLettersOnTheDeskOrAHandNotFull) {
  ASSERT_TRUE(Drop('A', 8, 8));
  lblChange_Click(z);
  EXPECT_EQ(port.Messages().back(), "First, drop letters from desk ...");
  EXPECT_FALSE(z.FlagBeginChange);

  // Deals again within the same test, so that the empty slot 4 is the only obstacle and the
  // message list below holds one entry.
  SetUp();
  z.letter1[4] = HandSlot{};
  lblChange_Click(z);
  EXPECT_EQ(port.Messages(), std::vector<std::string>{"You must have all 7 letters in hands ..."});
  EXPECT_FALSE(z.FlagBeginChange);
  EXPECT_EQ(z.txtWords, "");
}

TEST_F(ExchangeTest, TwoPlayersExchangeAndTheTurnPasses) {
  // A nonzero start lets the last check tell an untouched count from one reset to 0 or raised to
  // 3.
  z.FlagEndGame = 2;
  lblChange_Click(z);
  EXPECT_TRUE(z.FlagBeginChange);
  EXPECT_EQ(z.txtWords, "\r\nchange letters::pl1");
  EXPECT_EQ(z.captions[Caption::lblChange], "Ok, i'm finish ");
  EXPECT_EQ(port.Messages(), std::vector<std::string>{"Select changed letters"});
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblNext));
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblSaveGame));
  for (int s = 1; s <= kHandSlots; ++s) EXPECT_FALSE(z.letter1[s].draggable);

  NextMove(z);
  EXPECT_EQ(port.Messages().back(), "Please, finish change letters !");
  ExchangePick(z, 2, 1);  // not the active player
  // Slots 2, 4 and 6 hold B, D and F, which leaves ACEG.
  for (const int s : {2, 4, 6}) ExchangePick(z, 1, s);
  EXPECT_EQ(HandLetters(1), "ACEG");
  EXPECT_EQ(HandLetters(2), "HIJKLMN");

  port.calls.clear();
  lblChange_Click(z);
  EXPECT_FALSE(z.FlagBeginChange);
  // The heap held just B, D and F, so the same seven letters come back; sorting leaves their order
  // open.
  EXPECT_EQ(Sorted(HandLetters(1)), "ABCDEFG");
  EXPECT_EQ(port.CallsStartingWith("Sleep|100").size(), 3u);
  EXPECT_EQ(z.captions[Caption::lblChange], "Change letters");
  EXPECT_EQ(port.Messages(),
            (std::vector<std::string>{"You are miss one move", "Your move, Player-2"}));
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_TRUE(z.letter2[1].draggable);
  EXPECT_FALSE(z.letter1[1].draggable);
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblNext));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblChange));
  EXPECT_EQ(z.FlagEndGame, 2);  // an exchange is not a pass
}

TEST_F(ExchangeTest, GivingBackNothingStillCostsTheTurn) {
  lblChange_Click(z);
  lblChange_Click(z);
  EXPECT_EQ(HandLetters(1), "ABCDEFG");
  EXPECT_EQ(z.ActivePlayer, 2);
}

TEST_F(ExchangeTest, AgainstTheComputerTheComputerMovesNext) {
  z.FlagGameMode = GameMode::OnePlayer;
  lblChange_Click(z);
  EXPECT_EQ(z.txtWords, "\r\nchange letters::pl1");
  ExchangePick(z, 1, 1);
  port.calls.clear();
  // This click also plays the computer's whole turn, so player 1 is to move again when it returns.
  lblChange_Click(z);
  const std::vector<std::string> shown = port.Messages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "You are miss one move");
  EXPECT_EQ(shown.back(), "Your move, Player-1");
  EXPECT_EQ(z.ActivePlayer, 1);
  EXPECT_EQ(z.FlagEndGame, 1);  // the computer found no word
  // The turn items go before the computer's turn and come back with it.
  ASSERT_GE(IndexOf("EnbDisMnu|lblNext|0"), 0);
  // Relies on the check above: a negative index for a call not found would satisfy this comparison
  // too.
  EXPECT_LT(IndexOf("EnbDisMnu|lblNext|0"), IndexOf("ShowMessage|You are miss one move|FFFF00"));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblNext));
}

TEST_F(ExchangeTest, WhenTheOtherPlayerHasNoLettersTheGameEnds) {
  // With hand 2 empty the turn has nobody to go to, so ActivePlayer ends as 0.
  GiveHand(2, "");
  lblChange_Click(z);
  lblChange_Click(z);
  EXPECT_EQ(z.FlagEndGame, 4);
  EXPECT_TRUE(Shown("You haven't more letters ( Player-2 ) "));
  EXPECT_EQ(z.ActivePlayer, 0);
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblNext));
}

}  // namespace
}  // namespace zarvek::testing
