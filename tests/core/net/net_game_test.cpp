// The two-way game's guards at one machine, with fake sockets: what a peer
// may send when, the sign of life, and a peer that falls silent.
#include "core/net/net_game.h"

#include <gtest/gtest.h>

#include "core/codec/state_message.h"
#include "core/flow/turns.h"
#include "core/model/alphabet.h"
#include "core/net/connections.h"
#include "core/net/net_receive.h"
#include "core/net/net_send.h"
#include "core/storage/save_game.h"
#include "net_fixture.h"

namespace zarvek::testing {
namespace {

class NetGameCoreTest : public NetTest {
 protected:
  // A client of a started two-way game, waiting for the server's move.
  void BeWaitingClient() {
    BeClient();
    z.netVersion = 1;
    z.FlagGameMode = GameMode::Network;
    z.Player1Name = "Host";
    z.Player2Name = "Guest";
    NetStartGame(z);
    ASSERT_TRUE(NetTwoWay(z, z));
  }
  std::string StateFromServer(int activePlayer) {
    SetHand(1, "CAT");
    SetHand(2, "DOG");
    CreateArrDesk(z);
    SavedGame g = CaptureSavedGame(z, z);
    g.ActivePlayer = activePlayer;
    // The heap holds the dealt letters that are not in the hands.
    g.heap.assign(kHeapEng.begin(), kHeapEng.end());
    for (const char c : g.hand1 + g.hand2) --g.heap[c - 'A' + 1];
    return EncodeState({g, true, 0});
  }
  void Arrive(const std::string& bytes) { NetOnDataArrival(z, NetSocket::Main, bytes); }
};

TEST_F(NetGameCoreTest, TheStateThenThePlayerHandTheMoveOver) {
  BeWaitingClient();
  const std::string state = StateFromServer(2);
  // Clearing the hand first proves that the C below came out of the message. State and player
  // travel in one arrival and are handled in that order.
  z.letter1 = {};
  Arrive(state + "P2");
  EXPECT_EQ(z.letter1[1].letter, "C");
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_TRUE(z.NetFlagActivePlayer);
  EXPECT_TRUE(z.letter2[1].draggable);
  EXPECT_FALSE(z.letter1[1].draggable);
  EXPECT_EQ(z.netLastState, state);

  // Holding the move, this machine takes neither a state nor a player.
  z.letter1 = {};
  Arrive(state + "P1");
  EXPECT_EQ(z.letter1[1].letter, "");
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_NE(ConsoleText().find("Net: ignored S message, not expected now"), std::string::npos);
}

TEST_F(NetGameCoreTest, AMoveHandedOverWithoutItsStateStartsFromTheLastSharedOne) {
  BeWaitingClient();
  Arrive(StateFromServer(1) + "P1");
  // The server lays a letter of its hand, then names this machine without
  // a state.
  std::string desk = EncodeDesk(z.Label1);
  desk.replace(1 + 3 * CellIndex(8, 8), 3, "T00");
  Arrive(desk);
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "T");
  Arrive("P2");
  EXPECT_TRUE(z.NetFlagActivePlayer);
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "");
  EXPECT_EQ(z.letter1[1].letter, "C");
}

TEST_F(NetGameCoreTest, EachPlayerSeesOnlyItsOwnLettersAndTheOthersCount) {
  BeWaitingClient();
  Arrive(StateFromServer(1) + "P1");
  EXPECT_TRUE(NetHidesHand(z, z, 1));
  EXPECT_FALSE(NetHidesHand(z, z, 2));
  // The letter statistics count the hidden letters as not yet seen.
  EXPECT_EQ(NetHiddenLetters(z, z, "C"), 1);
  EXPECT_EQ(NetHiddenLetters(z, z, "D"), 0);
  // Both hands show once the game is over, and always to a classic peer.
  Arrive("E0000000000");
  EXPECT_FALSE(NetHidesHand(z, z, 1));
  z.netGameEnded = false;
  z.netVersion = 0;
  EXPECT_FALSE(NetHidesHand(z, z, 1));
}

TEST_F(NetGameCoreTest, WaitingMachineRefusesItsPlayersInputInYellow) {
  BeWaitingClient();
  Arrive(StateFromServer(1) + "P1");
  EXPECT_FALSE(z.NetFlagActivePlayer);
  // Drops the calls made during setup, so the list compared below holds messages from NextMove
  // alone.
  port.calls.clear();
  NextMove(z);
  EXPECT_EQ(port.Messages(kYellow), std::vector<std::string>{z.StrOtherPlayersMove});
  EXPECT_TRUE(net.SentOver(NetSocket::Main).empty());
}

TEST_F(NetGameCoreTest, ChatOfTheTwoWayGameIsItsOwnKind) {
  BeWaitingClient();
  z.txtClientSay = "P2 is my move";
  EXPECT_TRUE(txtClientSay_KeyPress(z, 13));
  // Key 13 is Enter. The text has 13 characters, hence C013, and the length keeps its leading P2
  // from being read as an active player.
  EXPECT_EQ(net.SentOver(NetSocket::Main).back(), "C013P2 is my move");
  const std::string before = EncodeDesk(z.Label1) + std::to_string(z.ActivePlayer);
  // The length 5 covers "S0 hi" and leaves the K as a message of its own. The text looks like the
  // start of a state, yet desk and player stay as they were.
  Arrive("C005S0 hiK");
  EXPECT_EQ(z.txtClientData, "S0 hi");
  EXPECT_EQ(EncodeDesk(z.Label1) + std::to_string(z.ActivePlayer), before);
}

TEST_F(NetGameCoreTest, TheGamesChatKeepsTheLinesOfBothSides) {
  BeWaitingClient();
  int chatRefreshes = 0;
  port.onRefresh = [&](View what) { chatRefreshes += what == View::Chat ? 1 : 0; };
  Arrive(EncodeChat("good luck") + "K");
  NetSay(z, "thanks");
  EXPECT_EQ(net.SentOver(NetSocket::Main).back(), "C006thanks");
  EXPECT_EQ(z.netChat, (std::vector<std::string>{"Host: good luck", "Guest: thanks"}));
  EXPECT_EQ(chatRefreshes, 2);
  for (int i = 0; i < 60; ++i) Arrive(EncodeChat("line " + std::to_string(i)));
  EXPECT_EQ(z.netChat.size(), kNetChatLines);
  EXPECT_EQ(z.netChat.back(), "Host: line 59");
  // Nothing is noted that did not leave.
  net.Set(NetSocket::Main, NetSocketState::Closed);
  NetSay(z, "gone");
  EXPECT_EQ(z.netChat.back(), "Host: line 59");
}

TEST_F(NetGameCoreTest, APeerThatFallsSilentIsClosedAndWaitedFor) {
  BeWaitingClient();
  Arrive(StateFromServer(1) + "P1");
  port.clockMs += kNetSilenceMs;
  NetTick(z);
  EXPECT_EQ(net.SentOver(NetSocket::Main).back(), "K");
  EXPECT_FALSE(z.netWaiting);
  port.clockMs += 1;
  NetTick(z);
  EXPECT_TRUE(z.netWaiting);
  EXPECT_TRUE(z.NetFlagGameStarted);
  EXPECT_EQ(net.closed.back(), NetSocket::Main);
  EXPECT_EQ(port.Messages(kYellow).back(), z.StrWaitingForPeer);
}

TEST_F(NetGameCoreTest, AClassicServerNeverGetsTheNewKinds) {
  BeClient();
  z.netAwaitVersion = true;
  z.FlagGameMode = GameMode::Network;
  Arrive("AHost      10.0.0.2       2600Very well");
  EXPECT_FALSE(z.netAwaitVersion);
  EXPECT_EQ(z.netVersion, 0);
  NetStartGame(z);
  NetTick(z);
  z.txtClientSay = "Hi";
  txtClientSay_KeyPress(z, 13);
  EXPECT_EQ(net.SentOver(NetSocket::Main), std::vector<std::string>{"Hi"});
}

}  // namespace
}  // namespace zarvek::testing
