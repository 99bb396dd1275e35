// A host (the fixture's game) and a guest on one broker in memory, each
// with the Internet connection type set as the settings page sets it, and
// a hash for the states they share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/net/broker_game.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/net/net_link.h"
#include "core/storage/save_game.h"
#include "fake_broker.h"
#include "fake_net_port.h"
#include "support/game_fixture.h"

namespace zarvek::testing {

class BrokerFixture : public GameTest {
 protected:
  BrokerFixture() {
    AssignEnglishTexts(guest);
    ClearDesk(guest);
    hub.clients = {&hostBroker, &guestBroker};
    z.net = &hostNet;
    guest.net = &guestNet;
    for (Zarvek* side : {&z, &guest}) {
      side->NetConnectionType = kNetConnectionBroker;
      side->txtBrokerAdress = "127.0.0.1";
      side->txtBrokerPort = "1883";
    }
  }
  void Host() {
    z.PointsLimit = 150;
    BrokerHostGame(z, "Ann");
    ASSERT_EQ(z.txtInviteCode.size(), 19u);
  }
  void Join(const std::string& code) {
    guest.txtInviteCode = code;
    BrokerJoinGame(guest, "Bob");
  }
  // Hosted, joined and started on both sides: the host holds the move.
  void StartGame() {
    z.Player1Name = "Ann";
    guest.Player2Name = "Bob";
    Host();
    Join(z.txtInviteCode);
    z.Player2Name = z.NetClientName;
    guest.Player1Name = guest.NetServerName;
    NetStartGame(z);
    NetStartGame(guest);
    ASSERT_TRUE(NetTwoWay(guest, guest)) << GuestConsole();
    ASSERT_TRUE(z.NetFlagActivePlayer);
    ASSERT_EQ(guest.netStateCount, 1);
    // The game runs past the join's deadline for the host's answer.
    for (int i = 0; i * 1000 <= kBrokerAnswerMs; ++i) Tick();
    ASSERT_TRUE(guest.brokerGame.side == BrokerSide::Guest) << GuestConsole();
  }
  // A second passes on both sides; then what they published arrives (when
  // the broker queues).
  void Tick(int ms = 1000) {
    for (auto [side, clock] : {std::pair{&z, &port.clockMs}, {&guest, &guestPort.clockMs}}) {
      *clock += ms;
      NetTick(*side);
      BrokerTick(*side);
    }
    while (hub.DeliverOne()) {
    }
  }
  static std::string Game(Zarvek& side) {
    CreateArrDesk(side);
    return WriteSavedGame(CaptureSavedGame(side, side));
  }
  static std::string ConsoleOf(const Zarvek& side) {
    std::string text;
    for (const std::string& line : side.ConLines) text += line + "\n";
    return text;
  }
  std::string GuestConsole() const { return ConsoleOf(guest); }
  std::string HostConsole() const { return ConsoleOf(z); }

  // A third program on the same broker.
  struct Third {
    explicit Third(FakeBrokerHub& hub) : broker(hub, game) {
      AssignEnglishTexts(game);
      hub.clients.push_back(&broker);
      game.txtBrokerAdress = "127.0.0.1";
      game.txtBrokerPort = "1883";
    }
    RecordingPort port;
    Zarvek game{port, 5};
    FakeBrokerClient broker;
  };

  FakeBrokerHub hub;
  FakeNetPort hostNet;
  FakeBrokerClient hostBroker{hub, z};
  RecordingPort guestPort;
  Zarvek guest{guestPort, 777};
  FakeNetPort guestNet;
  FakeBrokerClient guestBroker{hub, guest};
};

}  // namespace zarvek::testing
