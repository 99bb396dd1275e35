// A broker in memory for tests: clients connect at once (or fail as the test
// says, or while the broker is stopped), retained messages are kept and
// replayed to a new subscription, and every publish reaches the subscribers
// of matching filters ("+" matches one level) straight away, or, queued, one
// message at a time. The HMAC is a stand-in keyed digest; the real one is
// the shell's, tested there.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/net/broker_game.h"
#include "core/net/broker_port.h"
#include "core/zarvek.h"

namespace zarvek::testing {

inline std::string FakeHmac(std::string_view key, std::string_view data) {
  std::string out(32, '\0');
  std::uint64_t h = 1469598103934665603ull;
  for (int round = 0; round < 4; ++round) {
    for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    for (const char c : data) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    for (int i = 0; i < 8; ++i) out[round * 8 + i] = static_cast<char>(h >> (8 * i));
  }
  return out;
}

inline bool TopicMatches(std::string_view filter, std::string_view topic) {
  while (true) {
    const auto f = filter.find('/');
    const auto t = topic.find('/');
    const std::string_view fl = filter.substr(0, f);
    const std::string_view tl = topic.substr(0, t);
    if (fl != "+" && fl != tl) return false;
    if (f == std::string_view::npos || t == std::string_view::npos) {
      return f == std::string_view::npos && t == std::string_view::npos;
    }
    filter.remove_prefix(f + 1);
    topic.remove_prefix(t + 1);
  }
}

class FakeBrokerHub;

class FakeBrokerClient : public BrokerPort {
 public:
  FakeBrokerClient(FakeBrokerHub& hub, Zarvek& z) : hub_(hub), z_(z) { z.broker = this; }
  bool Connect(const BrokerAddress& address, const std::string& willTopic) override;
  void Disconnect() override { connected_ = false; }
  bool Connected() const override { return connected_; }
  bool Subscribe(const std::string& topic) override;
  bool Unsubscribe(const std::string&) override { return true; }
  bool Publish(const std::string& topic, const std::string& payload, bool retained) override;
  std::string RandomBytes(std::size_t count) override {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(++seed_ * 37);
    return bytes;
  }
  std::uint64_t ClockMs() const override { return 1700000000000ull; }
  std::string Hmac(std::string_view key, std::string_view data) const override {
    return FakeHmac(key, data);
  }

  void Deliver(const std::string& topic, const std::string& payload) {
    for (const std::string& filter : filters_) {
      if (TopicMatches(filter, topic)) return NetOnBrokerMessage(z_, topic, payload);
    }
  }
  // The broker gives the last will when a client vanishes.
  void Vanish();
  // The connection drops unnoticed (a silent network), no will given.
  void Drop() { connected_ = false; }
  // The broker went away: the platform reports the drop.
  void Lose() {
    if (!connected_) return;
    connected_ = false;
    NetOnBrokerFailure(z_, BrokerFailure::Lost);
  }

  BrokerAddress address;
  std::string will;
  std::optional<BrokerFailure> failWith;
  int connects = 0;
  int seed_ = 0;

 private:
  FakeBrokerHub& hub_;
  Zarvek& z_;
  bool connected_ = false;
  std::vector<std::string> filters_;
};

class FakeBrokerHub {
 public:
  void Publish(const std::string& topic, const std::string& payload, bool retained) {
    published.emplace_back(topic, payload);
    if (retained) {
      if (payload.empty()) {
        this->retained.erase(topic);
      } else {
        this->retained[topic] = payload;
      }
    }
    if (queued) {
      inFlight.emplace_back(topic, payload);
      return;
    }
    Deliver(topic, payload);
  }
  // As a real client reads them: one message per turn of the event loop,
  // so a handler that yields may see the next one arrive.
  bool DeliverOne() {
    if (inFlight.empty()) return false;
    const auto [topic, payload] = inFlight.front();
    inFlight.pop_front();
    Deliver(topic, payload);
    return true;
  }
  // The broker stops (what it retained is gone, as without persistence)
  // and every client hears of it; until it starts again nobody connects.
  void Stop() {
    down = true;
    retained.clear();
    for (FakeBrokerClient* client : clients) client->Lose();
  }
  void Start() { down = false; }

  bool down = false;
  bool queued = false;
  std::deque<std::pair<std::string, std::string>> inFlight;
  std::vector<FakeBrokerClient*> clients;
  std::map<std::string, std::string> retained;
  std::vector<std::pair<std::string, std::string>> published;

 private:
  void Deliver(const std::string& topic, const std::string& payload) {
    for (FakeBrokerClient* client : clients) {
      if (client->Connected()) client->Deliver(topic, payload);
    }
  }
};

inline bool FakeBrokerClient::Connect(const BrokerAddress& a, const std::string& willTopic) {
  address = a;
  will = willTopic;
  ++connects;
  if (failWith || hub_.down) {
    NetOnBrokerFailure(z_, failWith.value_or(BrokerFailure::Unreachable));
    return false;
  }
  connected_ = true;
  filters_.clear();
  NetOnBrokerConnected(z_);
  return true;
}

inline bool FakeBrokerClient::Subscribe(const std::string& topic) {
  filters_.push_back(topic);
  for (const auto& [t, payload] : hub_.retained) {
    if (TopicMatches(topic, t)) NetOnBrokerMessage(z_, t, payload);
  }
  return true;
}

inline bool FakeBrokerClient::Publish(const std::string& topic, const std::string& payload,
                                      bool retained) {
  if (!connected_) return false;
  hub_.Publish(topic, payload, retained);
  return true;
}

inline void FakeBrokerClient::Vanish() {
  connected_ = false;
  if (!will.empty()) hub_.Publish(will, "", true);
}

}  // namespace zarvek::testing
