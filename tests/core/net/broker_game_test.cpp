#include "core/net/broker_game.h"

#include <gtest/gtest.h>

#include "broker_fixture.h"
#include "core/codec/messages.h"
#include "core/flow/settings_dialog.h"
#include "core/model/texts.h"
#include "core/move/turn_end.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/net/net_link.h"

namespace zarvek::testing {
namespace {

class BrokerGameTest : public BrokerFixture {};

TEST_F(BrokerGameTest, AGuestWithTheCodeRegistersAndTheOpenGameIsCleared) {
  // Five digits: the peers' fields hold four.
  z.txtBrokerPort = guest.txtBrokerPort = "45210";
  Host();
  EXPECT_EQ(hostBroker.will, OpenGameTopic(z.brokerGame.gameId));
  EXPECT_TRUE(z.NetFlagServerStarted);
  ASSERT_EQ(hub.retained.size(), 1u);
  // The open game never carries the code.
  const std::string code = *NormalizeCode(z.txtInviteCode);
  EXPECT_EQ(hub.retained.begin()->second.find(code), std::string::npos);
  BrokerListen(guest);
  ASSERT_EQ(guest.brokerGame.openGames.size(), 1u);
  EXPECT_EQ(BrokerOpenGameLines(guest), std::vector<std::string>{"Ann, English, 150 points"});

  Join(z.txtInviteCode);
  EXPECT_TRUE(guest.NetFlagClientConnected);
  EXPECT_EQ(guest.netVersion, kNetVersion);  // "A" and "V" came back
  EXPECT_EQ(z.netVersion, kNetVersion);
  EXPECT_EQ(z.NetClientName, "Bob");
  EXPECT_EQ(guest.NetServerName, "Ann") << GuestConsole() << HostConsole();
  // Taken: the open game gave way to a mark that holds no code either.
  ASSERT_EQ(hub.retained.size(), 1u);
  EXPECT_TRUE(DecodeTakenGame(hub.retained.begin()->second));
  EXPECT_EQ(hub.retained.begin()->second.find(code), std::string::npos);
  EXPECT_EQ(guest.brokerGame.gameId, z.brokerGame.gameId);
  // The list now names the game, on the broker's whole address, and who
  // joined it, on both sides.
  const std::vector<std::string> lines = {"Ann: game open on the broker 127.0.0.1:45210",
                                          "Bob has joined the game"};
  EXPECT_EQ(BrokerOpenGameLines(z), lines);
  EXPECT_EQ(BrokerOpenGameLines(guest), lines);
  EXPECT_EQ(z.NetClientPort, "45210");
  EXPECT_EQ(guest.NetServerPort, "45210");
}

// A new game through the broker after one left, hosted and joined by the
// same two programs (the last game's peer known on both), starts as the
// first did.
TEST_F(BrokerGameTest, TheSamePairJoinsANewGame) {
  for (const char* name : {"Bob", "Cid"}) {
    Host();
    guest.txtInviteCode = z.txtInviteCode;
    BrokerJoinGame(guest, name);
    EXPECT_EQ(z.NetClientName, name) << HostConsole();
    EXPECT_EQ(guest.NetServerName, "Ann") << GuestConsole();
    EXPECT_EQ(guest.netVersion, kNetVersion);
    // Each leaves the game as "Exit from game" does; the broker stays.
    NetKillClient(guest);
    NetKillServer(z);
  }
}

TEST_F(BrokerGameTest, TheBrokerPageSpeaksThePagesLanguage) {
  AssignRussianTexts(z);
  z.txtBrokerPort = "45210";
  Host();
  EXPECT_EQ(BrokerOpenGameLines(z),
            std::vector<std::string>{"Ann" + z.StrBrokerGameOn + "127.0.0.1:45210"});
  EXPECT_NE(z.StrBrokerGameOn, ": game open on the broker ");
}

TEST_F(BrokerGameTest, BothSidesHearEachOtherAgainAfterAReconnection) {
  Host();
  Join(z.txtInviteCode);
  hostBroker.Drop();
  guestBroker.Drop();
  EXPECT_EQ(NetGameLink(z).State(), LinkState::Closed);
  ASSERT_TRUE(NetGameLink(z).Reopen());
  ASSERT_TRUE(NetGameLink(guest).Reopen());
  const std::uint64_t hostHeard = z.brokerGame.heard;
  const std::uint64_t guestHeard = guest.brokerGame.heard;
  EXPECT_TRUE(NetGameLink(guest).Send("K"));
  EXPECT_TRUE(NetGameLink(z).Send("K"));
  EXPECT_GT(z.brokerGame.heard, hostHeard);
  EXPECT_GT(guest.brokerGame.heard, guestHeard);
}

TEST_F(BrokerGameTest, AWrongCodeFindsNoGameAndSaysSo) {
  Host();
  std::string wrong = z.txtInviteCode;
  wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
  Join(wrong);
  EXPECT_FALSE(guest.NetFlagClientConnected);
  guestPort.clockMs += kBrokerAnswerMs + 1;
  BrokerTick(guest);
  EXPECT_EQ(guestPort.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|" + guest.StrNoOpenGame});
  EXPECT_EQ(guest.brokerGame.side, BrokerSide::None);
  Join("not a code");
  EXPECT_EQ(guestPort.CallsStartingWith("MessageBox|").back(), "MessageBox|" + guest.StrBadCode);
}

TEST_F(BrokerGameTest, AVanishedHostsGameLeavesTheList) {
  Host();
  BrokerListen(guest);
  ASSERT_EQ(guest.brokerGame.openGames.size(), 1u);
  hostBroker.Vanish();
  EXPECT_TRUE(guest.brokerGame.openGames.empty());
  EXPECT_TRUE(hub.retained.empty());
}

TEST_F(BrokerGameTest, ASecondGuestWithTheCodeIsToldTheGameIsTaken) {
  Host();
  const std::string code = z.txtInviteCode;
  Join(code);
  ASSERT_EQ(z.NetClientName, "Bob");
  // A third program that knows the code: the game is no longer open.
  Third thirdProgram{hub};
  Zarvek& third = thirdProgram.game;
  RecordingPort& thirdPort = thirdProgram.port;
  third.txtInviteCode = code;
  // A listener without the code no longer sees the game.
  BrokerListen(third);
  EXPECT_TRUE(BrokerOpenGameLines(third).empty());
  // With the code: told at once, without waiting for an answer.
  BrokerJoinGame(third, "Eve");
  EXPECT_FALSE(third.NetFlagClientConnected);
  EXPECT_EQ(thirdPort.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|" + third.StrGameTaken});
  EXPECT_TRUE(third.NetControlEnabled(NetControl::btnConnectToServer));
  EXPECT_EQ(z.NetClientName, "Bob");
  // The host that leaves takes the mark with it.
  BrokerLeave(z);
  EXPECT_TRUE(hub.retained.empty());
}

TEST_F(BrokerGameTest, ForgedReplayedAndReorderedMovesChangeNothing) {
  Host();
  Join(z.txtInviteCode);
  const std::string guestTopic = GameTopic(z.brokerGame.gameId, false);
  std::vector<std::string> sealedByGuest;
  for (const auto& [topic, payload] : hub.published) {
    if (topic == guestTopic) sealedByGuest.push_back(payload);
  }
  ASSERT_FALSE(sealedByGuest.empty());
  const std::uint64_t heard = z.brokerGame.heard;
  const std::string clientName = z.NetClientName;
  // Replayed registration, a forged one, one sealed with a guessed key and
  // an old number: all dropped.
  const std::string forgedKey = GameKey(FakeHmac, "0000000000000000", z.brokerGame.gameId);
  for (const std::string& payload :
       {sealedByGuest.front(),
        SealMessage(FakeHmac, forgedKey, guestTopic, heard + 1,
                    EncodeRegistrationWithVersion({"Eve", "x", "1"}, 1)),
        SealMessage(FakeHmac, z.brokerGame.key, guestTopic, heard, "X2"),
        std::string("R") + "Eve"}) {
    hub.Publish(guestTopic, payload, false);
  }
  EXPECT_EQ(z.NetClientName, clientName);
  EXPECT_EQ(z.brokerGame.heard, heard);
  EXPECT_NE(HostConsole().find("replayed or out of order"), std::string::npos);
  EXPECT_NE(HostConsole().find("not sealed with this game's key"), std::string::npos);
}

TEST_F(BrokerGameTest, APeerOfAnotherVersionIsToldOnce) {
  Host();
  Join(z.txtInviteCode);
  std::string other =
      SealMessage(FakeHmac, z.brokerGame.key, GameTopic(z.brokerGame.gameId, false), 1, "K");
  other[2] = '2';
  for (int i = 0; i < 2; ++i) hub.Publish(GameTopic(z.brokerGame.gameId, false), other, false);
  EXPECT_EQ(port.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|" + z.StrOtherVersion + "2"});
  // A guest picking an open game of another version hears it too.
  hub.Publish("zarvek/2/open/ffeeddccbbaa99887766554433221100", "anything", true);
  Third thirdProgram{hub};
  Zarvek& third = thirdProgram.game;
  RecordingPort& thirdPort = thirdProgram.port;
  BrokerListen(third);
  ASSERT_EQ(third.brokerGame.openGames.size(), 1u);
  third.lstOpenGames = 0;
  third.txtInviteCode = "0123-4567-89AB-CDEF";
  BrokerJoinGame(third, "Eve");
  EXPECT_EQ(thirdPort.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|" + third.StrOtherVersion + "2"});
}

TEST_F(BrokerGameTest, EachFailureOfTheBrokerIsSaid) {
  const std::pair<BrokerFailure, std::string LanguageTexts::*> cases[] = {
      {BrokerFailure::Unreachable, &LanguageTexts::StrBrokerUnreachable},
      {BrokerFailure::Refused, &LanguageTexts::StrBrokerRefused},
      {BrokerFailure::BadLogin, &LanguageTexts::StrBrokerLogin},
      {BrokerFailure::Tls, &LanguageTexts::StrBrokerTls},
      {BrokerFailure::Closed, &LanguageTexts::StrBrokerClosed},
  };
  for (const auto& [failure, text] : cases) {
    port.calls.clear();
    hostBroker.failWith = failure;
    BrokerHostGame(z, "Ann");
    EXPECT_EQ(port.CallsStartingWith("MessageBox|"),
              std::vector<std::string>{"MessageBox|" + z.*text});
    EXPECT_FALSE(z.NetFlagServerStarted);
    EXPECT_TRUE(z.NetControlEnabled(NetControl::btnStartServer));
    EXPECT_EQ(z.brokerGame.side, BrokerSide::None);
  }
  z.txtBrokerPassword = "secret-pw";
  BrokerHostGame(z, "Ann");
  EXPECT_EQ(HostConsole().find("secret-pw"), std::string::npos);
}

// The state and the player of a hand-over arrive one by one; applying the
// state yields, and the player that arrives meanwhile waits for it.
TEST_F(BrokerGameTest, TheGuestHoldsTheMoveTheHostHandsOver) {
  Host();
  Join(z.txtInviteCode);
  NetStartGame(z);
  NetStartGame(guest);
  ASSERT_TRUE(NetTwoWay(guest, guest)) << GuestConsole();
  ASSERT_TRUE(z.NetFlagActivePlayer);
  hub.queued = true;
  guestPort.onYield = [this] { hub.DeliverOne(); };
  guestPort.calls.clear();
  PassTurnToOtherPlayer(z);
  while (hub.DeliverOne()) {
  }
  EXPECT_FALSE(z.NetFlagActivePlayer);
  EXPECT_EQ(guest.ActivePlayer, 2);
  EXPECT_TRUE(guest.NetFlagActivePlayer);
  int held = 0;
  for (int s = 1; s <= kHandSlots; ++s) {
    if (guest.letter2[s].letter.empty()) continue;
    ++held;
    EXPECT_TRUE(guest.letter2[s].draggable) << "slot " << s;
  }
  EXPECT_EQ(held, kHandSlots);
  const auto shown = guestPort.CallsStartingWith("ShowMessage|");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().rfind("ShowMessage|" + guest.StrYourMove + guest.Player2Name, 0), 0u)
      << shown.back();
}

// The guest who leaves a running game never comes back to it: the host may
// open a new game at once, and the old one's mark leaves the broker.
TEST_F(BrokerGameTest, AHostWhoseGuestLeftOpensANewGameAtOnce) {
  StartGame();
  EXPECT_FALSE(NetOnLeaving(guest));
  Tick();
  ASSERT_TRUE(z.netGameEnded) << HostConsole();
  const std::string oldGame = z.brokerGame.gameId;
  EXPECT_TRUE(hub.retained.empty());
  // The broker page's own button, without a trip through page 3.
  EXPECT_TRUE(z.NetControlEnabled(NetControl::btnStartServer)) << HostConsole();
  z.frmSettings.cmbConnection = kNetConnectionBroker;
  settings_dialog::btnStartServer_Click(z);
  Tick();
  EXPECT_EQ(z.brokerGame.side, BrokerSide::Host);
  EXPECT_NE(z.brokerGame.gameId, oldGame);
  EXPECT_EQ(hub.retained.size(), 1u);
}

}  // namespace
}  // namespace zarvek::testing
