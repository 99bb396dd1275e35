// The broker's game topics as the game's link: each message is sealed with
// the game's key and the next sequence number and published on this side's
// topic; what comes on the other side's topic is opened, and only a
// message sealed with the key and numbered above the last one reaches the
// game (broker_protocol.h).
#pragma once

#include <string>
#include <string_view>

#include "core/net/net_link.h"

namespace zarvek {

class BrokerLink final : public NetLink {
 public:
  explicit BrokerLink(Zarvek& z) : z_(z) {}
  BrokerLink(const BrokerLink&) = delete;
  BrokerLink& operator=(const BrokerLink&) = delete;

  LinkState State() const override;
  bool Send(const std::string& message) override;
  bool Reopen() override;
  void Close() override;
  bool Whole() const override { return true; }

 private:
  Zarvek& z_;
};

// A payload heard on the other side's game topic.
void BrokerOnGamePayload(Zarvek& z, std::string_view payload);

}  // namespace zarvek
