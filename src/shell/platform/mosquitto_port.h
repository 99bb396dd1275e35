// The broker client over libmosquitto, driven from the Qt event loop: the
// broker's name is looked up by Qt (QHostInfo, answered later), the
// library connects without blocking, the client's socket sits in two
// QSocketNotifiers (read, and write while the library has bytes queued)
// and a timer runs its keep-alive, so the game stays on one thread and the
// window keeps painting while a far broker answers. Connection outcomes,
// messages and drops go to the core's NetOnBroker... routines, never from
// inside a call of the core. The password goes to the library only, never
// to the console or the log.
#pragma once

#include <QHostInfo>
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
  // The name's addresses are known: the library dials.
  void OnLookedUp(const QHostInfo& info);
  // Until the socket has reached the broker, a connect that failed ends
  // the attempt; so does no answer in time.
  bool DialFailed(int rc);
  void GiveUpDialling();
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
  bool tcpUp_ = false;  // the socket has reached the broker
  std::string host_;
  int port_ = 0;
  bool tls_ = false;
  int lookup_ = -1;  // the name lookup under way
  QTimer dialling_;  // the broker's answer is due before it runs out
  std::unique_ptr<QSocketNotifier> reader_;
  std::unique_ptr<QSocketNotifier> writer_;
  QTimer misc_;
  std::vector<Event> events_;
};

}  // namespace zarvek::shell
