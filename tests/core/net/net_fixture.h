// A game state with fake sockets, set up as the server or the client of a
// started network game.
#pragma once

#include <string>

#include "core/codec/messages.h"
#include "fake_net_port.h"
#include "support/game_fixture.h"

namespace zarvek::testing {

class NetTest : public GameTest {
 protected:
  NetTest() { z.net = &net; }

  void BeServer() {
    z.NetFlagImServer = true;
    z.NetFlagServerStarted = true;
    net.Set(NetSocket::Listen, NetSocketState::Listening);
    net.Set(NetSocket::Accepted, NetSocketState::Connected);
  }
  void BeClient() {
    z.NetFlagClientConnected = true;
    net.Set(NetSocket::Main, NetSocketState::Connected);
  }
  // The server after the start of a network game: it mirrors its game.
  void BeLeadingServer() {
    BeServer();
    z.FlagGameMode = GameMode::Network;
    z.NetFlagGameStarted = true;
    z.NetFlagActivePlayer = true;
  }
  std::string ConsoleText() const {
    std::string text;
    for (const std::string& line : z.ConLines) text += line + "\n";
    return text;
  }

  FakeNetPort net;
};

}  // namespace zarvek::testing
