// A game through a broker that loses it: the broker stops and starts
// again, or one program is killed and started again from its kept game.
// Both sides wait, connect again, compare their points and go on from the
// same position, and what a third party replays from before stays refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "broker_fixture.h"
#include "core/flow/history.h"
#include "core/flow/turns.h"
#include "core/net/net_resume.h"
#include "core/storage/files.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

// A program started again in the killed one's folder, on the same broker.
struct Restarted {
  Restarted(FakeBrokerHub& hub, const std::string& keptPath) : broker(hub, game) {
    AssignEnglishTexts(game);
    ClearDesk(game);
    game.net = &net;
    game.NetConnectionType = kNetConnectionBroker;
    game.KeptPath = keptPath;
    hub.clients.push_back(&broker);
  }
  RecordingPort port;
  Zarvek game{port, 31};
  FakeNetPort net;
  FakeBrokerClient broker;
};

class BrokerResumeTest : public BrokerFixture {
 protected:
  void ExpectWaiting(Zarvek& side, RecordingPort& sidePort) {
    EXPECT_TRUE(side.netWaiting);
    EXPECT_FALSE(side.NetFlagActivePlayer);
    EXPECT_EQ(sidePort.Messages(kYellow).back(), side.StrWaitingForPeer);
    EXPECT_FALSE(side.brokerGame.key.empty()) << "the game is still known";
  }
  void TickUntilBothGoOn(Zarvek& a, RecordingPort& aPort, Zarvek& b, RecordingPort& bPort) {
    for (int i = 0; i < 12 && (a.netWaiting || b.netWaiting); ++i) {
      for (auto [side, sidePort] : {std::pair{&a, &aPort}, {&b, &bPort}}) {
        sidePort->clockMs += 1000;
        NetTick(*side);
      }
    }
    ASSERT_FALSE(a.netWaiting) << ConsoleOf(a);
    ASSERT_FALSE(b.netWaiting) << ConsoleOf(b);
  }
  // The payloads published on `topic` so far.
  std::vector<std::string> PublishedOn(const std::string& topic) const {
    std::vector<std::string> payloads;
    for (const auto& [t, payload] : hub.published) {
      if (t == topic) payloads.push_back(payload);
    }
    return payloads;
  }
  std::string HostTopic() const { return GameTopic(z.brokerGame.gameId, true); }
  std::string GuestTopic() const { return GameTopic(z.brokerGame.gameId, false); }
  // Both went on from `before` with the guest to move, and its move crosses.
  void ExpectGoneOnWithTheGuestToMove(const std::string& before) {
    ASSERT_FALSE(z.netWaiting) << HostConsole();
    ASSERT_FALSE(guest.netWaiting) << GuestConsole();
    EXPECT_TRUE(guest.NetFlagActivePlayer);
    EXPECT_FALSE(z.NetFlagActivePlayer);
    EXPECT_EQ(Game(z), before);
    EXPECT_EQ(Game(guest), before);
    NextMove(guest);
    EXPECT_TRUE(z.NetFlagActivePlayer);
    EXPECT_EQ(Game(z), Game(guest));
  }
  void KillAndRejoin(bool hostKilled, bool missed);
  void EndTheWait(bool hostEnds);
  // The host's game is marked taken on the broker (a later guest with the
  // code is told so), and its last will would clear the mark.
  void ExpectTakenMark() {
    const std::string topic = OpenGameTopic(z.brokerGame.gameId);
    ASSERT_EQ(hub.retained.count(topic), 1u);
    EXPECT_TRUE(DecodeTakenGame(hub.retained[topic]));
  }
};

TEST_F(BrokerResumeTest, TheBrokerStopsAndStartsAgainAndBothGoOnWhereTheyStood) {
  StartGame();
  NextMove(z);
  ASSERT_TRUE(guest.NetFlagActivePlayer);
  const std::string before = Game(z);
  const std::vector<std::string> oldHostPayloads = PublishedOn(HostTopic());

  hub.Stop();
  ExpectWaiting(z, port);
  ExpectWaiting(guest, guestPort);
  // While it is away both keep trying, and no failure is put in a box.
  const int hostConnects = hostBroker.connects;
  const int guestConnects = guestBroker.connects;
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_GE(hostBroker.connects, hostConnects + 3);
  EXPECT_GE(guestBroker.connects, guestConnects + 3);
  EXPECT_TRUE(port.CallsStartingWith("MessageBox").empty()) << HostConsole();
  EXPECT_TRUE(guestPort.CallsStartingWith("MessageBox").empty()) << GuestConsole();

  hub.Start();
  // Each tick's messages arrive after both sides' ticks, as over a network.
  hub.queued = true;
  for (int i = 0; i < 12 && (z.netWaiting || guest.netWaiting); ++i) Tick();
  hub.queued = false;
  ASSERT_FALSE(z.netWaiting) << HostConsole();
  ASSERT_FALSE(guest.netWaiting) << GuestConsole();
  ExpectTakenMark();
  for (auto [side, sidePort] : {std::pair{&z, &port}, {&guest, &guestPort}}) {
    const auto shown = sidePort->Messages(kCyan);
    EXPECT_NE(std::find(shown.begin(), shown.end(), side->StrPeerBack), shown.end());
  }
  EXPECT_NE(HostConsole().find("Net: the game goes on, both at state 2"), std::string::npos)
      << HostConsole();
  // The guest's move goes across as before the stop.
  ExpectGoneOnWithTheGuestToMove(before);
  EXPECT_EQ(z.netStateCount, 3);

  // A third party replays what the host said before the stop: refused.
  const std::string after = Game(guest);
  const std::uint64_t heard = guest.brokerGame.heard;
  for (const std::string& payload : oldHostPayloads) hub.Publish(HostTopic(), payload, false);
  EXPECT_EQ(guest.brokerGame.heard, heard);
  EXPECT_EQ(Game(guest), after);
  EXPECT_NE(GuestConsole().find("replayed or out of order"), std::string::npos);
}

TEST_F(BrokerResumeTest, AHandOverLostWithTheBrokerIsCaughtUp) {
  StartGame();
  // The host's hand-over is still on its way when the broker stops.
  hub.queued = true;
  NextMove(z);
  ASSERT_EQ(z.netStateCount, 2);
  hub.inFlight.clear();
  hub.queued = false;
  hub.Stop();
  ASSERT_EQ(guest.netStateCount, 1);
  hub.Start();
  TickUntilBothGoOn(z, port, guest, guestPort);
  EXPECT_EQ(guest.netStateCount, 2);
  EXPECT_NE(GuestConsole().find("Net: catching up, states 1 and 2"), std::string::npos);
  EXPECT_TRUE(guest.NetFlagActivePlayer);
  EXPECT_EQ(Game(z), Game(guest));
}

// While the broker is away a player ends the wait: the game ends there,
// and the other side learns it once both are back on the broker.
void BrokerResumeTest::EndTheWait(bool hostEnds) {
  Zarvek& ends = hostEnds ? z : guest;
  Zarvek& other = hostEnds ? guest : z;
  RecordingPort& otherPort = hostEnds ? guestPort : port;
  StartGame();
  hub.Stop();
  ExitCurGame(ends);
  EXPECT_TRUE(ends.netGameEnded);
  Tick();
  EXPECT_TRUE(other.netWaiting);
  hub.Start();
  for (int i = 0; i < 12 && other.netWaiting; ++i) Tick();
  EXPECT_FALSE(other.netWaiting) << ConsoleOf(other);
  EXPECT_TRUE(other.netGameEnded);
  EXPECT_EQ(otherPort.Messages(kYellow).back(), (hostEnds ? "Ann" : "Bob") + other.StrLeftGame);
  EXPECT_FALSE(ends.netOweLeave);
}

TEST_F(BrokerResumeTest, AHostWhoEndsTheWaitEndsItForTheGuestWhenTheBrokerIsBack) {
  EndTheWait(true);
}

TEST_F(BrokerResumeTest, AGuestWhoEndsTheWaitEndsItForTheHostWhenTheBrokerIsBack) {
  EndTheWait(false);
}

// Killed (kill -9) at the other's move: its connection goes silent, the
// other side waits (once it has `missed` it), and the program started again
// from its kept game rejoins through the broker and plays on.
void BrokerResumeTest::KillAndRejoin(bool hostKilled, bool missed) {
  TempDir dir;
  Zarvek& killed = hostKilled ? z : guest;
  Zarvek& stays = hostKilled ? guest : z;
  RecordingPort& staysPort = hostKilled ? guestPort : port;
  killed.KeptPath = dir.File("kept.sav");
  killed.txtBrokerUser = "ann";
  killed.txtBrokerPassword = "pw-secret";
  StartGame();
  NextMove(z);
  const std::string before = Game(stays);

  // The kept file holds the broker game, for its owner alone.
  const auto bytes = ReadWholeFile(killed.KeptPath);
  ASSERT_TRUE(bytes);
  const auto kept = ParseKeptGame(*bytes, nullptr);
  ASSERT_TRUE(kept && kept->network && kept->network->broker);
  const KeptBrokerGame& broker = *kept->network->broker;
  EXPECT_EQ(broker.gameId, killed.brokerGame.gameId);
  EXPECT_EQ(broker.code, killed.brokerGame.code);
  EXPECT_EQ(broker.address.port, 1883);
  EXPECT_EQ(broker.address.password, "pw-secret");
  EXPECT_EQ(broker.heard, killed.brokerGame.heard);
  struct stat info {};
  ASSERT_EQ(stat(killed.KeptPath.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::vector<std::string> oldPayloads = PublishedOn(hostKilled ? GuestTopic() : HostTopic());

  // Killed: the broker gives its last will, its messages stop, and the
  // other side waits.
  (hostKilled ? hostBroker : guestBroker).Vanish();
  for (int i = 0; missed && i < 7 && !stays.netWaiting; ++i) {
    staysPort.clockMs += 1000;
    NetTick(stays);
  }
  if (missed) ExpectWaiting(stays, staysPort);

  Restarted again(hub, killed.KeptPath);
  ASSERT_TRUE(OfferKeptGame(again.game));
  EXPECT_EQ(again.port.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|" + again.game.StrContinueKept});
  EXPECT_EQ(again.broker.address, broker.address);
  // Its settings page shows that broker, not the empty boxes of a
  // settings file the kill kept from being written.
  EXPECT_EQ(again.game.txtBrokerAdress, broker.address.host);
  EXPECT_EQ(again.game.txtBrokerPort, "1883");
  EXPECT_EQ(again.game.txtBrokerUser, "ann");
  EXPECT_EQ(again.game.txtBrokerPassword, "pw-secret");
  TickUntilBothGoOn(stays, staysPort, again.game, again.port);
  ExpectTakenMark();
  EXPECT_EQ(Game(again.game), before);
  EXPECT_EQ(Game(stays), before);
  Zarvek& newGuest = hostKilled ? guest : again.game;
  Zarvek& newHost = hostKilled ? again.game : z;
  EXPECT_TRUE(newGuest.NetFlagActivePlayer);
  EXPECT_FALSE(newHost.NetFlagActivePlayer);

  // What the other side said before the kill is still refused.
  const std::string now = Game(again.game);
  for (const std::string& payload : oldPayloads) {
    hub.Publish(hostKilled ? GuestTopic() : HostTopic(), payload, false);
  }
  EXPECT_EQ(Game(again.game), now);
  EXPECT_NE(ConsoleOf(again.game).find("replayed or out of order"), std::string::npos);
  // Neither the code nor the password ever reaches a console.
  for (const Zarvek* side : {&z, &guest, &again.game}) {
    EXPECT_EQ(ConsoleOf(*side).find(broker.code), std::string::npos);
    EXPECT_EQ(ConsoleOf(*side).find("pw-secret"), std::string::npos);
  }

  // The guest's move goes across and both hold the same game.
  NextMove(newGuest);
  EXPECT_TRUE(newHost.NetFlagActivePlayer);
  EXPECT_EQ(Game(newHost), Game(newGuest));
  EXPECT_EQ(stays.netStateCount, again.game.netStateCount);
}

TEST_F(BrokerResumeTest, AKilledGuestRejoinsThroughTheBrokerFromItsKeptGame) {
  KillAndRejoin(false, true);
}

TEST_F(BrokerResumeTest, AKilledHostRejoinsThroughTheBrokerFromItsKeptGame) {
  KillAndRejoin(true, true);
}

// Back before the host's silence limit: its return starts the wait.
TEST_F(BrokerResumeTest, AGuestBackBeforeItWasMissedRejoins) {
  KillAndRejoin(false, false);
  EXPECT_NE(HostConsole().find("came back before it was missed"), std::string::npos);
}

// A machine stopped (a laptop's lid) while the broker stays up: the host
// misses it and waits; run again, the guest finds the silence too, and the
// two go on alike from where they stood.
TEST_F(BrokerResumeTest, AStoppedGuestThatRunsAgainGoesOnAlikeWithTheHost) {
  StartGame();
  NextMove(z);
  ASSERT_TRUE(guest.NetFlagActivePlayer);
  const std::string before = Game(z);
  for (int i = 0; i < 7; ++i) {
    port.clockMs += 1000;
    NetTick(z);
    BrokerTick(z);
    while (hub.DeliverOne()) {
    }
  }
  ExpectWaiting(z, port);
  guestPort.clockMs += 7000;
  for (int i = 0; i < 12 && (z.netWaiting || guest.netWaiting); ++i) Tick();
  ExpectGoneOnWithTheGuestToMove(before);
}

}  // namespace
}  // namespace zarvek::testing
