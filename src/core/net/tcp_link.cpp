/*
 * Runs the game's link over one TCP socket, chosen anew from the current role at each call. State
 * and Close need both a role with a socket and a port in z_.net; lacking either, State answers
 * Closed and Close does nothing. Reopen restores the server's listening or repeats the client's
 * last connect, and NetGameLink decides whether the game talks through this link or the broker's.
 */
#include "core/net/tcp_link.h"

#include "core/net/connections.h"
#include "core/net/net_send.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

LinkState OfSocket(NetSocketState state) {
  switch (state) {
    case NetSocketState::Connected:
      return LinkState::Open;
    case NetSocketState::Resolving:
    case NetSocketState::Connecting:
      return LinkState::Opening;
    case NetSocketState::Error:
      return LinkState::Error;
    case NetSocketState::Closed:
    case NetSocketState::Listening:
    case NetSocketState::Closing:
      break;
  }
  return LinkState::Closed;
}

}  // namespace

LinkState TcpLink::State() const {
  const auto socket = NetSendSocket(NetRoleOf(z_));
  if (!socket || !z_.net) return LinkState::Closed;
  return OfSocket(z_.net->State(*socket));
}

bool TcpLink::Send(const std::string& message) {
  const auto socket = NetSendSocket(NetRoleOf(z_));
  return socket && NetSend(z_, *socket, message);
}

bool TcpLink::Reopen() {
  if (!z_.net) return false;
  switch (NetRoleOf(z_)) {
    case NetRole::Server: {
      // The listening socket takes the peer's next connection; a server
      // started again listens on its port once more.
      if (z_.net->State(NetSocket::Listen) == NetSocketState::Listening) return true;
      const auto port = NetPortNumber(z_.NetServerPort);
      // An empty text from Listen or Connect means success; a port text that gives no number fails
      // before the socket is touched.
      return port && z_.net->Listen(*port).empty();
    }
    case NetRole::Client:
      if (z_.netConnectPort == 0) return false;
      // Drops the unfinished message of the old connection, or the new one's first bytes would be
      // joined to it.
      z_.netReceived[static_cast<int>(NetSocket::Main)].clear();
      return z_.net->Connect(z_.netConnectAddress, z_.netConnectPort).empty();
    case NetRole::None:
      break;
  }
  return false;
}

void TcpLink::Close() {
  const auto socket = NetSendSocket(NetRoleOf(z_));
  if (!socket || !z_.net) return;
  z_.netReceived[static_cast<int>(*socket)].clear();
  z_.net->Close(*socket);
}

NetLink& NetGameLink(Zarvek& z) {
  if (z.netBroker && z.brokerGame.side != BrokerSide::None) return *z.netBroker;
  return z.netTcp;
}

}  // namespace zarvek
