// Nothing here waits for the network: the name is looked up by Qt, the
// library's connect only starts the TCP connect (and the TLS handshake),
// and everything after runs from the notifiers. A TLS connection dials the
// name itself, so that the broker's certificate is checked against it (the
// library looks it up once more, which the system has just answered), and
// checks it against the system's authorities.
#include "shell/platform/mosquitto_port.h"

#include <mosquitto.h>
#include <sys/socket.h>

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include "core/codec/broker_protocol.h"
#include "core/net/broker_game.h"
#include "core/zarvek.h"

namespace zarvek::shell {

namespace {

constexpr int kKeepAliveSeconds = 10;
constexpr int kMiscMs = 500;
// A broker that has not answered by then is taken as unreachable (the
// system would try to connect for minutes); it is due before the library's
// keep-alive would take a silent connection for a lost one.
constexpr int kDialMs = 8000;
static_assert(kDialMs < kKeepAliveSeconds * 1000);
constexpr int kQos = 1;
constexpr const char* kCertificates = "/etc/ssl/certs";

MosquittoPort* Self(void* self) {
  return static_cast<MosquittoPort*>(self);
}

BrokerFailure FailureOfConnack(int rc) {
  switch (rc) {
    case 4:  // bad user name or password
    case 5:  // not authorised
    case 134:
    case 135:
      return BrokerFailure::BadLogin;
    default:
      return BrokerFailure::Refused;
  }
}

// The address to dial for a plain connection: IPv4 first, as most brokers
// listen there.
std::string AddressToDial(const QList<QHostAddress>& addresses) {
  for (const QHostAddress& address : addresses) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
      return address.toString().toStdString();
  }
  return addresses.front().toString().toStdString();
}

bool HasPeer(int fd) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  return getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
}

BrokerFailure FailureOfError(int rc) {
  if (rc == MOSQ_ERR_TLS || rc == MOSQ_ERR_TLS_HANDSHAKE) return BrokerFailure::Tls;
  return BrokerFailure::Unreachable;
}

}  // namespace

MosquittoPort::MosquittoPort(Zarvek& z, QObject* parent) : QObject(parent), z_(z) {
  mosquitto_lib_init();
  misc_.setInterval(kMiscMs);
  connect(&misc_, &QTimer::timeout, this, [this] {
    if (client_) Pump(mosquitto_loop_misc(client_));
    BrokerTick(z_);
  });
  misc_.start();
  dialling_.setSingleShot(true);
  dialling_.setInterval(kDialMs);
  connect(&dialling_, &QTimer::timeout, this, &MosquittoPort::GiveUpDialling);
  z_.broker = this;
}

MosquittoPort::~MosquittoPort() {
  misc_.stop();
  // A host that closes clears its open game.
  BrokerLeave(z_);
  Unwatch();
  if (client_) {
    mosquitto_disconnect(client_);
    mosquitto_destroy(client_);
  }
  mosquitto_lib_cleanup();
  if (z_.broker == this) z_.broker = nullptr;
}

bool MosquittoPort::Connect(const BrokerAddress& address, const std::string& willTopic) {
  Disconnect();
  const std::string id = "zarvek-" + HexOf(RandomBytes(8));
  client_ = mosquitto_new(id.c_str(), true, this);
  if (!client_) {
    Failed(BrokerFailure::Unreachable);
    return false;
  }
  mosquitto_connect_callback_set(client_, &MosquittoPort::OnConnect);
  mosquitto_disconnect_callback_set(client_, &MosquittoPort::OnDisconnect);
  mosquitto_message_callback_set(client_, &MosquittoPort::OnMessage);
  if (!address.user.empty()) {
    mosquitto_username_pw_set(client_, address.user.c_str(), address.password.c_str());
  }
  // An empty retained will clears the open game of a host that vanishes.
  if (!willTopic.empty()) mosquitto_will_set(client_, willTopic.c_str(), 0, nullptr, kQos, true);
  if (address.tls && mosquitto_tls_set(client_, nullptr, kCertificates, nullptr, nullptr,
                                       nullptr) != MOSQ_ERR_SUCCESS) {
    Failed(BrokerFailure::Tls);
    return false;
  }
  everConnected_ = false;
  tcpUp_ = false;
  host_ = address.host;
  port_ = address.port;
  tls_ = address.tls;
  dialling_.start();
  // Even a numeric address is answered later, so the core hears of the
  // outcome only once this call has returned.
  lookup_ = QHostInfo::lookupHost(QString::fromStdString(host_), this, &MosquittoPort::OnLookedUp);
  return true;
}

void MosquittoPort::OnLookedUp(const QHostInfo& info) {
  lookup_ = -1;
  if (!client_) return;
  if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
    return Failed(BrokerFailure::Unreachable);
  }
  const std::string where = tls_ ? host_ : AddressToDial(info.addresses());
  const int rc = mosquitto_connect_async(client_, where.c_str(), port_, kKeepAliveSeconds);
  if (rc != MOSQ_ERR_SUCCESS) return Failed(FailureOfError(rc));
  // A near broker takes the connection at once.
  tcpUp_ = mosquitto_socket(client_) >= 0 && HasPeer(mosquitto_socket(client_));
  WatchSocket();
}

// A notifier fires on a socket still connecting only once its connect has
// ended. Without a peer after the library's turn, either the broker reset a
// connection it had taken (the library read that: a TLS failure or a lost
// connection, its outcome stands) or the connect failed; the library may
// have taken the socket's error already, and under TLS would read such a
// socket forever.
bool MosquittoPort::DialFailed(int rc) {
  if (tcpUp_ || !client_) return false;
  const int fd = mosquitto_socket(client_);
  tcpUp_ = fd >= 0 && HasPeer(fd);
  if (tcpUp_ || (rc == MOSQ_ERR_SUCCESS && fd < 0)) return false;
  if (rc == MOSQ_ERR_TLS || rc == MOSQ_ERR_TLS_HANDSHAKE || rc == MOSQ_ERR_CONN_LOST) return false;
  Failed(BrokerFailure::Unreachable);
  return true;
}

void MosquittoPort::GiveUpDialling() {
  if (client_ && !connected_) Failed(BrokerFailure::Unreachable);
}

void MosquittoPort::Disconnect() {
  Unwatch();
  dialling_.stop();
  if (lookup_ >= 0) QHostInfo::abortHostLookup(lookup_);
  lookup_ = -1;
  connected_ = false;
  if (!client_) return;
  mosquitto_disconnect(client_);
  // What the disconnect queued (a cleared open game) still goes out.
  mosquitto_loop_write(client_, 1);
  mosquitto_destroy(client_);
  client_ = nullptr;
}

bool MosquittoPort::Subscribe(const std::string& topic) {
  if (!client_) return false;
  const bool done = mosquitto_subscribe(client_, nullptr, topic.c_str(), kQos) == MOSQ_ERR_SUCCESS;
  WatchSocket();
  return done;
}

bool MosquittoPort::Unsubscribe(const std::string& topic) {
  if (!client_) return false;
  const bool done = mosquitto_unsubscribe(client_, nullptr, topic.c_str()) == MOSQ_ERR_SUCCESS;
  WatchSocket();
  return done;
}

bool MosquittoPort::Publish(const std::string& topic, const std::string& payload, bool retained) {
  if (!client_ || !connected_) return false;
  const bool done =
      mosquitto_publish(client_, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                        payload.data(), kQos, retained) == MOSQ_ERR_SUCCESS;
  WatchSocket();
  return done;
}

std::string MosquittoPort::RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
  }
  return bytes;
}

std::uint64_t MosquittoPort::ClockMs() const {
  return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
}

std::string MosquittoPort::Hmac(std::string_view key, std::string_view data) const {
  const QByteArray mac = QMessageAuthenticationCode::hash(
      QByteArray(data.data(), static_cast<qsizetype>(data.size())),
      QByteArray(key.data(), static_cast<qsizetype>(key.size())), QCryptographicHash::Sha256);
  return mac.toStdString();
}

void MosquittoPort::OnConnect(mosquitto*, void* self, int rc) {
  Self(self)->events_.push_back({rc == 0 ? Event::Connected : Event::Refused, rc, {}, {}});
}

void MosquittoPort::OnDisconnect(mosquitto*, void* self, int rc) {
  MosquittoPort& port = *Self(self);
  port.connected_ = false;
  // A disconnect asked for here is no failure.
  if (rc != 0) port.events_.push_back({Event::Dropped, rc, {}, {}});
}

void MosquittoPort::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
  const char* bytes = static_cast<const char*>(message->payload);
  const std::size_t size = bytes ? static_cast<std::size_t>(message->payloadlen) : 0;
  Self(self)->events_.push_back({Event::Message, 0, message->topic ? message->topic : "",
                                 std::string(bytes ? bytes : "", size)});
}

void MosquittoPort::Deliver() {
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& event : events) {
    switch (event.kind) {
      case Event::Connected:
        dialling_.stop();
        connected_ = true;
        everConnected_ = true;
        NetOnBrokerConnected(z_);
        break;
      case Event::Refused:
        return Failed(FailureOfConnack(event.rc));
      case Event::Dropped:
        return Failed(everConnected_ ? BrokerFailure::Lost : BrokerFailure::Closed);
      case Event::Message:
        NetOnBrokerMessage(z_, event.topic, event.payload);
        break;
    }
    // The core may have closed the connection meanwhile.
    if (!client_) return;
  }
}

void MosquittoPort::WatchSocket() {
  if (!client_) return;
  const int fd = mosquitto_socket(client_);
  if (fd < 0) return Unwatch();
  if (!reader_ || reader_->socket() != fd) {
    Unwatch();
    reader_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(reader_.get(), &QSocketNotifier::activated, this, [this] {
      if (!client_) return;
      const int rc = mosquitto_loop_read(client_, 1);
      if (!DialFailed(rc)) Pump(rc);
    });
    writer_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    connect(writer_.get(), &QSocketNotifier::activated, this, [this] {
      if (!client_) return;
      const int rc = mosquitto_loop_write(client_, 1);
      if (!DialFailed(rc)) Pump(rc);
    });
  }
  writer_->setEnabled(mosquitto_want_write(client_));
}

void MosquittoPort::Unwatch() {
  reader_.reset();
  writer_.reset();
}

// After each turn of the library: a failure ends the connection, else the
// write notifier follows what is queued.
void MosquittoPort::Pump(int rc) {
  if (!client_) return;
  Deliver();
  if (!client_) return;
  if (rc == MOSQ_ERR_SUCCESS) return WatchSocket();
  if (rc == MOSQ_ERR_NO_CONN && !connected_ && mosquitto_socket(client_) < 0) return Unwatch();
  Unwatch();
  const bool was = connected_ || everConnected_;
  connected_ = false;
  // The socket was connected (DialFailed had its say): a broker that
  // drops it unanswered has closed it.
  Failed(rc == MOSQ_ERR_TLS || rc == MOSQ_ERR_TLS_HANDSHAKE
             ? BrokerFailure::Tls
             : (was ? BrokerFailure::Lost : BrokerFailure::Closed));
}

void MosquittoPort::Failed(BrokerFailure failure) {
  connected_ = false;
  events_.clear();
  Unwatch();
  dialling_.stop();
  if (lookup_ >= 0) QHostInfo::abortHostLookup(lookup_);
  lookup_ = -1;
  // No client is left: the core may connect again from inside, and a game
  // that waits does so with a fresh one.
  if (client_) {
    mosquitto_destroy(client_);
    client_ = nullptr;
  }
  NetOnBrokerFailure(z_, failure);
}

}  // namespace zarvek::shell
