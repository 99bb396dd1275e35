/*
 * Decides at start whether this copy may run on its game folder, with a lock file as proof of
 * ownership and a local socket as the way to reach the owner. ClaimFolder tries the lock, then
 * asks the owner to come to the front, and after silence turns to the lock's holder to see whether
 * it can be taken over. Winning the lock also starts the socket server, whose connections become
 * RaiseRequested.
 */
#include "shell/platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "shell/platform/lock_holder.h"

namespace zarvek::shell {

namespace {

QString LockPath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("saves/zarvek.lock"));
}

// A copy that listens although its lock names nobody (its file was replaced)
// answers at once; only a copy just starting needs the whole wait.
constexpr int kStaleAnswerMs = 1000;

QString NoAnswer(const QString& lockPath, const LockHolder& holder) {
  const QString who = holder.pid > 0 ? QStringLiteral(" (process %1)").arg(holder.pid) : QString();
  return QStringLiteral(
             "Another copy of the game%1 holds %2 but does not answer.\n"
             "Close that copy, or end its process, and start the game again.")
      .arg(who, lockPath);
}

}  // namespace

SingleInstance::SingleInstance(const QString& gameFolder)
    : folder_(gameFolder), lock_(LockPath(gameFolder)) {
  // The game runs for hours; only a lock whose process is gone is stale.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  // The socket goes before the lock, so this close cannot take the socket name away from a copy
  // that gets the lock next.
  server_.close();
  lock_.unlock();
}

QString SingleInstance::ServerName(const QString& gameFolder) {
  const QString canonical = QFileInfo(gameFolder).canonicalFilePath();
  // A folder that does not exist has no canonical path, so the path as given is hashed. The result
  // is 27 characters, since local socket names have a length limit on some systems.
  const QByteArray key = (canonical.isEmpty() ? gameFolder : canonical).toUtf8();
  const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
  return QStringLiteral("zarvek-") + QString::fromLatin1(hash.left(20));
}

SingleInstance::Claim SingleInstance::ClaimFolder(int answerMs) {
  if (Acquire() == Role::First) return {Claim::Result::Run, {}};
  const bool running = InspectLock(lock_.fileName()).running;
  // With an answerMs of 5000, a running holder gets 5000 ms and any other lock 1000 ms.
  if (AskFirstToRaise(running ? answerMs : std::min(answerMs, kStaleAnswerMs))) {
    return {Claim::Result::Raised, {}};
  }
  return TakeOver(answerMs);
}

SingleInstance::Claim SingleInstance::TakeOver(int answerMs) {
  const QString path = lock_.fileName();
  // Inspected afresh, because a copy that was just starting may have finished its lock during the
  // wait.
  const LockHolder holder = InspectLock(path);
  if (holder.running) return {Claim::Result::Refused, NoAnswer(path, holder)};
  QString why;
  if (!RemoveStaleLock(path, &why)) {
    return {Claim::Result::Refused,
            QStringLiteral("Cannot take over the lock %1: %2.\nRemove it and start the game again.")
                .arg(path, why)};
  }
  std::fprintf(stderr, "zarvek: took over the stale lock %s\n", qPrintable(path));
  if (lock_.tryLock(200)) {
    Listen();
    return {Claim::Result::Run, {}};
  }
  // Another start took it first: it is the running copy now.
  if (lock_.error() == QLockFile::LockFailedError) {
    // The winner may not be listening yet, so it gets the full wait.
    if (AskFirstToRaise(answerMs)) return {Claim::Result::Raised, {}};
    return {Claim::Result::Refused, NoAnswer(path, InspectLock(path))};
  }
  return {Claim::Result::Refused, QStringLiteral("Cannot lock %1.").arg(path)};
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
  // The connection itself is the request; the bytes sent over it are not read.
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
  // Tries at least once, even with a timeout of 0. A failed round can take 200 ms plus the 50 ms
  // pause, so the wait may run somewhat past the deadline.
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
