// Two game states joined by fake sockets: what one sends over its game
// socket arrives at the other when the test pumps, a dial is answered by
// the server's listening socket while the link is up, and a dropped link
// loses what was still under way and tells both sides of the close.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/net/connections.h"
#include "core/net/net_receive.h"
#include "core/zarvek.h"
#include "fake_net_port.h"
#include "support/recording_port.h"

namespace zarvek::testing {

struct PairSide {
  explicit PairSide(std::uint32_t seed) : z(port, seed) {
    AssignEnglishTexts(z);
    ClearDesk(z);
    z.net = &net;
  }
  RecordingPort port;
  Zarvek z;
  FakeNetPort net;
  std::size_t delivered = 0;  // entries of net.sent already passed on
};

class LinkedPair {
 public:
  LinkedPair(PairSide& server, PairSide& client) : server_(server), client_(client) {
    client_.port.onYield = [this] { Answer(); };
  }

  // Passes messages both ways until nothing more moves; a close is heard
  // after what was sent before it.
  void Pump() {
    for (int round = 0; round < 50; ++round) {
      Answer();
      const bool moved = Move(server_, NetSocket::Accepted, client_, NetSocket::Main) |
                         Move(client_, NetSocket::Main, server_, NetSocket::Accepted);
      if (!moved && !NoticeCloses()) return;
    }
  }
  // The way between them goes (a cable pulled, a machine stopped): nothing
  // passes, and a dial is never answered.
  void Cut() {
    up_ = false;
    Forget(server_);
    Forget(client_);
  }
  void Mend() { up_ = true; }
  // Drops what was sent and not yet delivered.
  void Forget(PairSide& side) { side.delivered = side.net.sent.size(); }
  // The peer closes: each side hears of the other's socket going.
  void Drop() {
    Cut();
    Close(server_, NetSocket::Accepted);
    Close(client_, NetSocket::Main);
    Mend();
  }

 private:
  static void Close(PairSide& side, NetSocket socket) {
    if (side.net.State(socket) != NetSocketState::Connected) return;
    side.net.Set(socket, NetSocketState::Closed);
    NetOnClose(side.z, socket);
  }

  // A dial reaches a listening server while the link is up.
  void Answer() {
    if (!up_ || client_.net.State(NetSocket::Main) != NetSocketState::Connecting) return;
    if (server_.net.State(NetSocket::Listen) != NetSocketState::Listening) return;
    client_.net.Set(NetSocket::Main, NetSocketState::Connected);
    Forget(client_);
    Forget(server_);
    NetOnConnectionRequest(server_.z, ++requests_);
    if (server_.net.State(NetSocket::Accepted) != NetSocketState::Connected) {
      client_.net.Set(NetSocket::Main, NetSocketState::Closed);
      NetOnClose(client_.z, NetSocket::Main);
    }
  }

  bool Move(PairSide& from, NetSocket out, PairSide& to, NetSocket in) {
    bool moved = false;
    while (up_ && from.delivered < from.net.sent.size()) {
      const auto [socket, bytes] = from.net.sent[from.delivered++];
      if (socket != out || to.net.State(in) != NetSocketState::Connected) continue;
      NetOnDataArrival(to.z, in, bytes);
      moved = true;
    }
    return moved;
  }

  // A side that closed its end: the other end hears of it.
  bool NoticeCloses() {
    if (!up_) return false;
    const bool serverOpen = server_.net.State(NetSocket::Accepted) == NetSocketState::Connected;
    const bool clientOpen = client_.net.State(NetSocket::Main) == NetSocketState::Connected;
    if (serverOpen && !clientOpen) Close(server_, NetSocket::Accepted);
    if (clientOpen && !serverOpen) Close(client_, NetSocket::Main);
    return serverOpen != clientOpen;
  }

  PairSide& server_;
  PairSide& client_;
  bool up_ = true;
  int requests_ = 0;
};

}  // namespace zarvek::testing
