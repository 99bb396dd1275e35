// The network game's sockets over Qt: QTcpServer for the listening socket,
// one accepted QTcpSocket and the client QTcpSocket. Connection requests,
// arriving bytes, errors and closes go straight to the core's routines.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <array>
#include <map>

#include "core/net/net_port.h"

namespace zarvek {
struct Zarvek;
}  // namespace zarvek

namespace zarvek::shell {

class QtNetPort : public QObject, public NetPort {
  Q_OBJECT

 public:
  // Becomes z.net for its lifetime. The server listens on `listenAddress`:
  // every address in the program, the loopback address in tests.
  explicit QtNetPort(Zarvek& z, const QHostAddress& listenAddress = QHostAddress::Any,
                     QObject* parent = nullptr);
  ~QtNetPort() override;

  // Every `ms` the core sends its sign of life and checks the peer's
  // (NetTick); the program runs it, tests that keep a clock of their own
  // need not.
  void StartHeartbeat(int ms);
  // The port the games are announced on (kNetAnnouncePort); tests pick
  // their own.
  void SetAnnouncePort(int port) { announcePort_ = port; }

  std::string Listen(int port) override;
  void Accept(int request) override;
  void Refuse(int request) override;
  std::string Connect(const std::string& address, int port) override;
  bool Send(NetSocket socket, const std::string& bytes) override;
  void Close(NetSocket socket) override;
  NetSocketState State(NetSocket socket) const override;
  std::string LocalAddress(NetSocket socket) const override;
  int LocalPort(NetSocket socket) const override;
  std::string Sha256Hex(std::string_view bytes) const override;

 private:
  void OnNewConnections();
  void Watch(QTcpSocket* socket, NetSocket which);
  void Unwatch(QTcpSocket* socket);
  void ReadAll(QTcpSocket* socket, NetSocket which);
  // The start of a message that waits for its rest is handled as it stands
  // when nothing more comes for a while.
  void WatchStall(NetSocket which);
  void OnError(QTcpSocket* socket, NetSocket which, QAbstractSocket::SocketError error);
  QTcpSocket* SocketOf(NetSocket which) const;
  std::string MachineAddress() const;
  // Once a second: the core's sign of life, the server's announcement and
  // the client's ear for announcements.
  void Tick();
  void Announce();
  void ListenForGames();
  void ReadAnnouncements();

  Zarvek& z_;
  QHostAddress listenAddress_;
  QTcpServer server_;
  int listenPort_;
  QTcpSocket* main_;  // a child, like the accepted sockets
  QPointer<QTcpSocket> accepted_;
  std::map<int, QPointer<QTcpSocket>> pending_;
  int nextRequest_ = 1;
  // The last operation on the socket ended in an error (Qt goes back to
  // unconnected, the core wants to tell that from a close).
  std::array<bool, kNetSockets> failed_{};
  std::array<QTimer, kNetSockets> stall_;
  QTimer heartbeat_;
  QUdpSocket announcer_;
  QUdpSocket ear_;
  int announcePort_;
};

}  // namespace zarvek::shell
