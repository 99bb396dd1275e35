// The broker client over libmosquitto, driven from the Qt event loop: the
// client's socket sits in two QSocketNotifiers (read, and write while the
// library has bytes queued) and a timer runs its keep-alive, so the game
// stays on one thread. Connection outcomes, messages and drops go straight
// to the core's NetOnBroker... routines. The password goes to the library
// only, never to the console or the log.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/net/broker_port.h"

struct mosquitto;
struct mosquitto_message;

namespace zarvek {
struct Zarvek;
}  // namespace zarvek

namespace zarvek::shell {

class MosquittoPort : public QObject, public BrokerPort {
  Q_OBJECT

 public:
  // Becomes z.broker for its lifetime.
  explicit MosquittoPort(Zarvek& z, QObject* parent = nullptr);
  ~MosquittoPort() override;

  bool Connect(const BrokerAddress& address, const std::string& willTopic) override;
  void Disconnect() override;
  bool Connected() const override { return connected_; }
  bool Reconnect() override;
  bool Subscribe(const std::string& topic) override;
  bool Unsubscribe(const std::string& topic) override;
  bool Publish(const std::string& topic, const std::string& payload, bool retained) override;
  std::string RandomBytes(std::size_t count) override;
  std::uint64_t ClockMs() const override;
  std::string Hmac(std::string_view key, std::string_view data) const override;

 private:
  static void OnConnect(mosquitto* client, void* self, int rc);
  static void OnDisconnect(mosquitto* client, void* self, int rc);
  static void OnMessage(mosquitto* client, void* self, const mosquitto_message* message);
  // Notifiers for the socket the library opened; none while it has none.
  void WatchSocket();
  void Unwatch();
  void Pump(int rc);
  // The library's callbacks only note what happened; the core hears of it
  // once the library's call has returned, so that it may disconnect.
  void Deliver();
  void Failed(BrokerFailure failure);

  struct Event {
    enum Kind { Connected, Refused, Dropped, Message } kind;
    int rc = 0;
    std::string topic;
    std::string payload;
  };

  Zarvek& z_;
  mosquitto* client_ = nullptr;
  bool connected_ = false;
  bool everConnected_ = false;
  std::unique_ptr<QSocketNotifier> reader_;
  std::unique_ptr<QSocketNotifier> writer_;
  QTimer misc_;
  std::vector<Event> events_;
};

}  // namespace zarvek::shell
