// Sockets for tests: states are set by the test, sends are recorded, and a
// connection attempt stays "connecting" until the test decides its end.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/net/net_port.h"

namespace zarvek::testing {

class FakeNetPort : public NetPort {
 public:
  std::string Listen(int port) override {
    listenedOn.push_back(port);
    // A refused attempt is still recorded, but the port and the state stay as they were.
    if (!listenRefusal.empty()) return listenRefusal;
    listenPort = port;
    Set(NetSocket::Listen, NetSocketState::Listening);
    return "";
  }
  // Takes any request, even with the slot occupied, so keeping a second client out is left to the
  // code being tested.
  void Accept(int request) override {
    accepted.push_back(request);
    Set(NetSocket::Accepted, NetSocketState::Connected);
  }
  void Refuse(int request) override { refused.push_back(request); }
  std::string Connect(const std::string& address, int port) override {
    connects.emplace_back(address, port);
    if (!connectRefusal.empty()) return connectRefusal;
    // Nothing here ever completes the attempt; a test has to call Set, for instance from the yield
    // hook, or the caller goes on waiting.
    Set(NetSocket::Main, NetSocketState::Connecting);
    return "";
  }
  bool Send(NetSocket socket, const std::string& bytes) override {
    // Bytes for a socket that is not connected are not recorded, so the sent list holds only what
    // went out.
    if (state[Index(socket)] != NetSocketState::Connected) return false;
    sent.emplace_back(socket, bytes);
    return true;
  }
  void Close(NetSocket socket) override {
    // Recorded even if the socket is already closed, which lets tests count the calls.
    closed.push_back(socket);
    Set(socket, NetSocketState::Closed);
  }
  NetSocketState State(NetSocket socket) const override { return state[Index(socket)]; }
  std::string LocalAddress(NetSocket) const override { return "10.0.0.17"; }
  // Only the listening socket follows the port given to Listen; the others report a fixed one, so
  // tests can tell them apart.
  int LocalPort(NetSocket socket) const override {
    return socket == NetSocket::Listen ? listenPort : 1047;
  }

  // A stand-in for the hash: equal bytes, equal digests; the peer's
  // digests in tests are made by the same fake.
  std::string Sha256Hex(std::string_view bytes) const override {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", std::hash<std::string_view>{}(bytes));
    return std::string(hex) + std::string(48, '0');
  }

  // Moves a socket to any state directly, without recording it as a call.
  void Set(NetSocket socket, NetSocketState s) { state[Index(socket)] = s; }
  // The bytes sent over `socket`, in order.
  std::vector<std::string> SentOver(NetSocket socket) const {
    std::vector<std::string> out;
    for (const auto& [s, bytes] : sent) {
      if (s == socket) out.push_back(bytes);
    }
    return out;
  }

  std::array<NetSocketState, kNetSockets> state{};
  std::string listenRefusal;
  std::string connectRefusal;
  int listenPort = kNetDefaultPort;
  std::vector<int> listenedOn;
  std::vector<int> accepted;
  std::vector<int> refused;
  std::vector<std::pair<std::string, int>> connects;
  std::vector<std::pair<NetSocket, std::string>> sent;
  std::vector<NetSocket> closed;

 private:
  // The socket's enum value is its place in the state array, so the values must run from 0 and
  // stay below kNetSockets.
  static int Index(NetSocket socket) { return static_cast<int>(socket); }
};

}  // namespace zarvek::testing
