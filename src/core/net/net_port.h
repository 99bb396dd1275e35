// The three TCP sockets of the network game as the core sees them: the
// listening socket, the one accepted connection and the client connection.
// The shell implements it over the toolkit's sockets; tests use a fake. The
// platform reports connection requests, arriving bytes, errors and closes to
// the Net... routines of connections.h and net_receive.h. Texts are cp1251.
#pragma once

#include <string>
#include <string_view>

namespace zarvek {

// wsListen, wsArray(0), wsMain.
enum class NetSocket { Listen = 0, Accepted = 1, Main = 2 };
inline constexpr int kNetSockets = 3;

enum class NetSocketState { Closed, Listening, Resolving, Connecting, Connected, Closing, Error };

inline constexpr int kNetDefaultPort = 2600;

class NetPort {
 public:
  virtual ~NetPort() = default;

  // Starts listening on `port` (not bound to one address). "" on success,
  // else why the platform refused (port in use, ...).
  virtual std::string Listen(int port) = 0;
  // A connection request the platform reported: take it as the accepted
  // socket (closing whatever that socket held), or refuse it by closing it.
  virtual void Accept(int request) = 0;
  virtual void Refuse(int request) = 0;
  // Starts connecting the client socket; "" when under way, else why the
  // platform refused at once (an address that is not valid, ...).
  virtual std::string Connect(const std::string& address, int port) = 0;
  // Queues bytes on a connected socket; false when it is not connected.
  virtual bool Send(NetSocket socket, const std::string& bytes) = 0;
  virtual void Close(NetSocket socket) = 0;

  virtual NetSocketState State(NetSocket socket) const = 0;
  // The machine's address as dotted decimal text, and the socket's local
  // port (the listening socket keeps the last port set, 2600 at first).
  virtual std::string LocalAddress(NetSocket socket) const = 0;
  virtual int LocalPort(NetSocket socket) const = 0;
  // The SHA-256 of `bytes` as 64 lower-case hex digits, from a library
  // that is kept for it: two machines compare their games by it.
  virtual std::string Sha256Hex(std::string_view bytes) const = 0;
};

}  // namespace zarvek
