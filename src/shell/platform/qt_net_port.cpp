// Qt's sockets behind the core's NetPort. A peer that closes is a close, not
// an error, as the core expects; sockets are closed at once (abort), so the
// client socket can connect again straight after.
#include "shell/platform/qt_net_port.h"

#include <QCryptographicHash>
#include <QMetaObject>
#include <QNetworkInterface>

#include "core/model/cp1251.h"
#include "core/net/announce.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/net/net_receive.h"
#include "core/zarvek.h"

namespace zarvek::shell {

namespace {

// Bounds one read to 64 KiB, so ReadAll looks at the socket again between the pieces of a large
// backlog.
constexpr qint64 kReadChunk = 64 * 1024;

// The enumerator's value is the slot in failed_, stall_ and the core's netReceived, so each
// NetSocket must stay below kNetSockets.
int Index(NetSocket which) {
  return static_cast<int>(which);
}

// Dotted decimal, also for an IPv4 address seen through an IPv6 socket.
std::string Dotted(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return (isV4 ? QHostAddress(v4) : address).toString().toStdString();
}

std::string Cp1251(const QString& text) {
  return Utf8ToCp1251(text.toStdString());
}

}  // namespace

QtNetPort::QtNetPort(Zarvek& z, const QHostAddress& listenAddress, QObject* parent)
    : QObject(parent),
      z_(z),
      listenAddress_(listenAddress),
      listenPort_(kNetDefaultPort),
      main_(new QTcpSocket(this)),
      announcePort_(kNetAnnouncePort) {
  connect(&server_, &QTcpServer::newConnection, this, &QtNetPort::OnNewConnections);
  connect(&server_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
    NetOnError(z_, NetSocket::Listen, static_cast<int>(error), Cp1251(server_.errorString()));
  });
  // The client socket is kept for the port's whole life and reused for each connect, so it is
  // watched once here; accepted sockets are watched in Accept.
  Watch(main_, NetSocket::Main);
  for (const NetSocket which : {NetSocket::Accepted, NetSocket::Main}) {
    QTimer& timer = stall_[Index(which)];
    timer.setSingleShot(true);
    timer.setInterval(kNetStallMs);
    connect(&timer, &QTimer::timeout, this, [this, which] { NetOnReceiveStall(z_, which); });
  }
  connect(&heartbeat_, &QTimer::timeout, this, &QtNetPort::Tick);
  connect(&ear_, &QUdpSocket::readyRead, this, &QtNetPort::ReadAnnouncements);
  z_.net = this;
}

void QtNetPort::StartHeartbeat(int ms) {
  heartbeat_.start(ms);
}

QtNetPort::~QtNetPort() {
  // No event may reach the game state while the sockets go down.
  server_.disconnect(this);
  for (QTimer& timer : stall_) timer.disconnect(this);
  heartbeat_.disconnect(this);
  ear_.disconnect(this);
  // Both sockets are children, which QObject's destructor deletes only after this class's own
  // members are gone.
  Unwatch(main_);
  if (accepted_) Unwatch(accepted_);
  // Another port built later may have put itself into z.net; that one is left in place.
  if (z_.net == this) z_.net = nullptr;
}

// Returns an empty string on success, else the reason. The old server is closed first because
// QTcpServer will not listen twice, and the port is noted even when listening fails, for
// LocalPort.
std::string QtNetPort::Listen(int port) {
  server_.close();
  listenPort_ = port;
  failed_[Index(NetSocket::Listen)] = false;
  if (server_.listen(listenAddress_, static_cast<quint16>(port))) return "";
  failed_[Index(NetSocket::Listen)] = true;
  return Cp1251(server_.errorString());
}

void QtNetPort::OnNewConnections() {
  // Several connections can be waiting when the slot runs, so the queue is drained until it gives
  // null.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);
    const int request = nextRequest_++;
    // Entered before the core is asked, so that an Accept or Refuse called from inside
    // NetOnConnectionRequest finds the request.
    pending_[request] = socket;
    NetOnConnectionRequest(z_, request);
    // A request the core left undecided is refused.
    if (pending_.count(request)) Refuse(request);
  }
}

// Taking the request out of pending_ is what marks it as decided: OnNewConnections then leaves it
// alone, and a second answer to the same number does nothing.
void QtNetPort::Accept(int request) {
  const auto it = pending_.find(request);
  if (it == pending_.end()) return;
  QPointer<QTcpSocket> socket = it->second;
  pending_.erase(it);
  if (!socket) return;
  if (accepted_) {
    // There is one accepted connection at a time. The former one is unwatched before its abort, or
    // its disconnected signal would reach the core as a close of the new connection.
    Unwatch(accepted_);
    accepted_->abort();
    accepted_->deleteLater();
  }
  accepted_ = socket;
  failed_[Index(NetSocket::Accepted)] = false;
  Watch(socket, NetSocket::Accepted);
  // Bytes that came with the connection are read on the next turn.
  if (socket->bytesAvailable() > 0) {
    // No readyRead repeats for bytes that arrived before Watch. With the socket as context the
    // queued call is dropped if the socket is deleted first.
    QMetaObject::invokeMethod(
        socket, [this, socket] { ReadAll(socket, NetSocket::Accepted); }, Qt::QueuedConnection);
  }
}

void QtNetPort::Refuse(int request) {
  const auto it = pending_.find(request);
  if (it == pending_.end()) return;
  QPointer<QTcpSocket> socket = it->second;
  pending_.erase(it);
  if (!socket) return;
  socket->abort();
  socket->deleteLater();
}

// An empty result means the attempt has started, not that it succeeded: a failure arrives later
// through OnError, and success shows in State.
std::string QtNetPort::Connect(const std::string& address, int port) {
  QHostAddress host;
  if (!host.setAddress(QString::fromStdString(address)) ||
      host.protocol() != QAbstractSocket::IPv4Protocol || host == QHostAddress::Broadcast) {
    return "not a valid address: " + address;
  }
  if (port < 1 || port > 65535) return "not a valid port: " + std::to_string(port);
  // connectToHost needs an unconnected socket. Aborting a live connection emits disconnected, so
  // the core gets NetOnClose for the old one during this call.
  main_->abort();
  failed_[Index(NetSocket::Main)] = false;
  main_->connectToHost(host, static_cast<quint16>(port));
  return "";
}

// True means Qt took all the bytes into its buffer, not that the peer has them.
bool QtNetPort::Send(NetSocket which, const std::string& bytes) {
  QTcpSocket* socket = SocketOf(which);
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return false;
  const auto size = static_cast<qint64>(bytes.size());
  return socket->write(bytes.data(), size) == size;
}

void QtNetPort::Close(NetSocket which) {
  // Cleared so that State says Closed after a wanted close, even if the socket had failed before.
  failed_[Index(which)] = false;
  if (which == NetSocket::Listen) {
    server_.close();
    return;
  }
  if (QTcpSocket* socket = SocketOf(which)) {
    // What was sent last (a player leaving) still goes out.
    if (socket->state() == QAbstractSocket::ConnectedState) socket->flush();
    socket->abort();
  }
}

NetSocketState QtNetPort::State(NetSocket which) const {
  // The flag counts only once nothing is live: after a refused connect Qt is back at unconnected,
  // and State says Error until the next Connect or Close.
  const bool failed = failed_[Index(which)];
  if (which == NetSocket::Listen) {
    if (server_.isListening()) return NetSocketState::Listening;
    return failed ? NetSocketState::Error : NetSocketState::Closed;
  }
  const QTcpSocket* socket = SocketOf(which);
  if (!socket) return NetSocketState::Closed;
  switch (socket->state()) {
    case QAbstractSocket::HostLookupState:
      return NetSocketState::Resolving;
    case QAbstractSocket::ConnectingState:
    case QAbstractSocket::BoundState:
      return NetSocketState::Connecting;
    case QAbstractSocket::ConnectedState:
      return NetSocketState::Connected;
    case QAbstractSocket::ClosingState:
      return NetSocketState::Closing;
    case QAbstractSocket::ListeningState:
      return NetSocketState::Listening;
    case QAbstractSocket::UnconnectedState:
      break;
  }
  return failed ? NetSocketState::Error : NetSocketState::Closed;
}

std::string QtNetPort::LocalAddress(NetSocket which) const {
  if (which == NetSocket::Listen) return MachineAddress();
  const QTcpSocket* socket = SocketOf(which);
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return MachineAddress();
  return Dotted(socket->localAddress());
}

int QtNetPort::LocalPort(NetSocket which) const {
  if (which == NetSocket::Listen) {
    // The server's real port matters when 0 was asked for and the system chose one; while not
    // listening, the port last asked for is given.
    return server_.isListening() ? server_.serverPort() : listenPort_;
  }
  const QTcpSocket* socket = SocketOf(which);
  return socket ? socket->localPort() : 0;
}

std::string QtNetPort::Sha256Hex(std::string_view bytes) const {
  const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

void QtNetPort::Watch(QTcpSocket* socket, NetSocket which) {
  connect(socket, &QTcpSocket::readyRead, this, [this, socket, which] { ReadAll(socket, which); });
  connect(
      socket, &QTcpSocket::errorOccurred, this,
      [this, socket, which](QAbstractSocket::SocketError error) { OnError(socket, which, error); });
  connect(socket, &QTcpSocket::disconnected, this, [this, which] { NetOnClose(z_, which); });
}

void QtNetPort::Unwatch(QTcpSocket* socket) {
  socket->disconnect(this);
}

void QtNetPort::ReadAll(QTcpSocket* socket, NetSocket which) {
  const QPointer<QTcpSocket> guard(socket);
  // NetOnDataArrival may close or replace this connection, so each round checks that the socket
  // still exists and still holds its role. With 150000 bytes waiting, the core can get 65536,
  // 65536 and 18928.
  while (guard && guard == SocketOf(which) && guard->bytesAvailable() > 0) {
    const QByteArray chunk = guard->read(kReadChunk);
    if (chunk.isEmpty()) break;
    NetOnDataArrival(z_, which, std::string_view(chunk.constData(), chunk.size()));
  }
  WatchStall(which);
}

void QtNetPort::WatchStall(NetSocket which) {
  QTimer& timer = stall_[Index(which)];
  // Bytes left in the core's buffer are an unfinished message. Starting a running timer begins it
  // anew, so the stall is counted from the latest arrival, not the first.
  if (z_.netReceived[Index(which)].empty()) {
    timer.stop();
  } else {
    timer.start();
  }
}

void QtNetPort::OnError(QTcpSocket* socket, NetSocket which, QAbstractSocket::SocketError error) {
  if (error == QAbstractSocket::RemoteHostClosedError) return;  // reported as disconnected
  // Set before the core is told, so a State call made from NetOnError already finds it.
  failed_[Index(which)] = true;
  NetOnError(z_, which, static_cast<int>(error), Cp1251(socket->errorString()));
}

QTcpSocket* QtNetPort::SocketOf(NetSocket which) const {
  switch (which) {
    case NetSocket::Main:
      return main_;
    case NetSocket::Accepted:
      return accepted_.data();
    case NetSocket::Listen:
      break;
  }
  return nullptr;
}

// The server listens on every address; the boxes show the machine's own.
std::string QtNetPort::MachineAddress() const {
  if (listenAddress_ != QHostAddress::Any && !listenAddress_.isNull())
    return Dotted(listenAddress_);
  // The wildcard address is no use to a player who must type one, so the first IPv4 address Qt
  // lists that is not loopback stands in for it.
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
      return Dotted(address);
    }
  }
  return "127.0.0.1";
}

void QtNetPort::Tick() {
  // Runs first, so the two steps after it go by the state the core has just reached.
  NetTick(z_);
  Announce();
  ListenForGames();
}

// Within the network of the address the server shows: the loopback
// address announces to this machine only, another to its interface's
// broadcast address.
void QtNetPort::Announce() {
  if (!NetAnnounces(z_)) return;
  const QByteArray datagram = QByteArray::fromStdString(NetAnnouncement(z_));
  const QHostAddress shown(QString::fromStdString(z_.NetServerAdress));
  if (shown.isLoopback()) {
    announcer_.writeDatagram(datagram, QHostAddress::LocalHost, announcePort_);
    return;
  }
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    for (const QNetworkAddressEntry& entry : face.addressEntries()) {
      if (entry.ip() == shown && !entry.broadcast().isNull()) {
        announcer_.writeDatagram(datagram, entry.broadcast(), announcePort_);
      }
    }
  }
}

void QtNetPort::ListenForGames() {
  const bool listening = ear_.state() == QAbstractSocket::BoundState;
  // The socket's own state is the record, so it is opened or closed on a change only; a bind that
  // failed is tried again at the next Tick.
  if (NetListensForGames(z_) == listening) return;
  if (listening) {
    ear_.close();
    z_.netHeardGames.clear();
    return;
  }
  // Several programs on one machine may all listen; a port in use leaves
  // this one without the offer, and typing the address still works.
  ear_.bind(QHostAddress::AnyIPv4, static_cast<quint16>(announcePort_),
            QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

void QtNetPort::ReadAnnouncements() {
  while (ear_.hasPendingDatagrams()) {
    // At most 512 bytes are kept; readDatagram drops the rest of a longer datagram.
    QByteArray datagram(static_cast<int>(std::min<qint64>(ear_.pendingDatagramSize(), 512)), 0);
    const qint64 size = ear_.readDatagram(datagram.data(), datagram.size());
    if (size < 0) break;
    NetOnAnnouncement(z_, std::string_view(datagram.constData(), static_cast<std::size_t>(size)),
                      z_.ui.NowMs());
  }
}

}  // namespace zarvek::shell
