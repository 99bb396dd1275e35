/*
 * Decides which copy of the game runs a folder and passes a later start's call to the first.
 * Acquire settles the role by the lock file and, with the lock held, Listen takes the socket name;
 * AskFirstToRaise reaches that socket from the second copy. The connection itself is the request:
 * the first copy emits RaiseRequested without reading the bytes sent.
 */
#include "shell/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <cstdio>

namespace zarvek::shell {

namespace {

QString LockPath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("saves/zarvek.lock"));
}

}  // namespace

SingleInstance::SingleInstance(const QString& gameFolder)
    : folder_(gameFolder), lock_(LockPath(gameFolder)) {
  // The game runs for hours; only a lock whose process is gone is stale.
  lock_.setStaleLockTime(0);
}

// The socket closes before the lock opens, so the next start to take the lock does not meet this
// copy's server.
SingleInstance::~SingleInstance() {
  server_.close();
  lock_.unlock();
}

QString SingleInstance::ServerName(const QString& gameFolder) {
  const QString canonical = QFileInfo(gameFolder).canonicalFilePath();
  // canonicalFilePath() is empty for a folder that does not exist; the path as given is hashed
  // then.
  const QByteArray key = (canonical.isEmpty() ? gameFolder : canonical).toUtf8();
  const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
  return QStringLiteral("zarvek-") + QString::fromLatin1(hash.left(20));
}

SingleInstance::Role SingleInstance::Acquire() {
  QDir().mkpath(QFileInfo(lock_.fileName()).path());
  if (lock_.tryLock(200)) {
    Listen();
    return Role::First;
  }
  if (lock_.error() == QLockFile::LockFailedError) return Role::Second;
  std::fprintf(stderr, "zarvek: cannot lock %s; not guarding against a second copy\n",
               qPrintable(lock_.fileName()));
  return Role::First;
}

void SingleInstance::Listen() {
  const QString name = ServerName(folder_);
  // A socket left by a copy that crashed; the lock says no copy runs now.
  QLocalServer::removeServer(name);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(name)) {
    std::fprintf(stderr, "zarvek: cannot listen on %s: %s\n", qPrintable(name),
                 qPrintable(server_.errorString()));
    return;
  }
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      emit RaiseRequested();
    }
  });
}

bool SingleInstance::AskFirstToRaise(int timeoutMs) const {
  const QDeadlineTimer deadline(timeoutMs);
  const QString name = ServerName(folder_);
  // Tries once even with a timeout of 0. A try begun just before the deadline still runs its
  // course, so the call can last longer than `timeoutMs`.
  do {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(200)) {
      socket.write("raise\n");
      socket.waitForBytesWritten(200);
      socket.disconnectFromServer();
      return true;
    }
    QThread::msleep(50);
  } while (!deadline.hasExpired());
  return false;
}

}  // namespace zarvek::shell
