// The connection that carries the two-way game's messages, whatever the
// transport: the TCP socket of this machine's role (tcp_link.h) or a
// broker's game topics (the shell's platform). The game's routines send and
// check through NetGameLink only, so a second transport changes none of
// them. A link reports to the core through the Net...Link... routines of
// connections.h and net_receive.h.
#pragma once

#include <string>

namespace zarvek {

struct Zarvek;

enum class LinkState { Closed, Opening, Open, Error };

// NetConnectionType: none, TCP/IP on a local network, a broker on the
// internet.
inline constexpr int kNetConnectionNone = 0;
inline constexpr int kNetConnectionTcp = 1;
inline constexpr int kNetConnectionBroker = 2;

class NetLink {
 public:
  virtual ~NetLink() = default;

  virtual LinkState State() const = 0;
  // One whole message (kind letter first); false when it was not sent.
  virtual bool Send(const std::string& message) = 0;
  // Starts opening again the connection last opened, after a drop: the
  // client connects to the same address again, a server keeps waiting for
  // its peer. False when there is nothing to open again.
  virtual bool Reopen() = 0;
  // Ends this connection to the peer: a TCP socket closes (which the peer
  // notices); a broker's connection stays up and subscribed.
  virtual void Close() = 0;
  // Whether the messages arrive one by one (a broker) rather than as a
  // byte stream that the receivers frame (TCP).
  virtual bool Whole() const = 0;
};

// The link the game runs over now: the broker's while this machine hosts or
// joins a game through a broker, else the TCP sockets'.
NetLink& NetGameLink(Zarvek& z);

}  // namespace zarvek
