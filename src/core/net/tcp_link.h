// The TCP sockets as the game's link: the accepted socket on the server,
// the client socket on the client (NetSendSocket of the role), over the
// platform's NetPort. Sends keep the console lines of a dropped send.
#pragma once

#include <string>

#include "core/net/net_link.h"

namespace zarvek {

class TcpLink final : public NetLink {
 public:
  explicit TcpLink(Zarvek& z) : z_(z) {}
  TcpLink(const TcpLink&) = delete;
  TcpLink& operator=(const TcpLink&) = delete;

  LinkState State() const override;
  bool Send(const std::string& message) override;
  bool Reopen() override;
  void Close() override;
  bool Whole() const override { return false; }

 private:
  Zarvek& z_;
};

}  // namespace zarvek
