// A message broker as the core sees it: one client connection that
// publishes and subscribes. The shell implements it over an MQTT client
// library driven from the event loop; tests use a fake broker. The
// platform reports the connection's outcome, messages and drops to the
// NetOnBroker... routines of broker_game.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/codec/broker_protocol.h"

namespace zarvek {

struct BrokerAddress {
  std::string host;
  int port = 0;
  bool tls = false;
  std::string user;  // empty: no login
  std::string password;

  bool operator==(const BrokerAddress&) const = default;
};

// Why a connection to the broker failed or ended: no connection at all, a
// broker that closed it before answering (a TLS port dialled without TLS),
// one that answered no, or refused the login, a failed TLS handshake, or a
// connection lost after the broker had taken it.
enum class BrokerFailure { Unreachable, Closed, Refused, BadLogin, Tls, Lost };

class BrokerPort {
 public:
  virtual ~BrokerPort() = default;

  // Starts connecting; `willTopic` (when not empty) is cleared by the broker,
  // as a retained message, should this client vanish. False when the
  // platform refused at once; it then reports the failure.
  virtual bool Connect(const BrokerAddress& address, const std::string& willTopic) = 0;
  virtual void Disconnect() = 0;
  virtual bool Connected() const = 0;
  virtual bool Subscribe(const std::string& topic) = 0;
  virtual bool Unsubscribe(const std::string& topic) = 0;
  // An empty retained payload clears the topic's retained message.
  virtual bool Publish(const std::string& topic, const std::string& payload, bool retained) = 0;

  // Bytes from the system's random source, for codes and ids that nobody
  // may guess (the game's own generator is seeded for replays).
  virtual std::string RandomBytes(std::size_t count) = 0;
  // Milliseconds of the wall clock, for sequence numbers that go on rising
  // when the program starts again.
  virtual std::uint64_t ClockMs() const = 0;
  // HMAC-SHA256, 32 raw bytes.
  virtual std::string Hmac(std::string_view key, std::string_view data) const = 0;
};

// The port's HMAC as the codec takes it.
inline HmacSha256 HmacOf(const BrokerPort& port) {
  return [&port](std::string_view key, std::string_view data) { return port.Hmac(key, data); };
}

}  // namespace zarvek
