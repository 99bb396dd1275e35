#include "shell/platform/lock_holder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <cstring>

namespace zarvek::shell {

namespace {

// An open descriptor of the path with an exclusive flock on it, or -1 when
// the path is missing or a running copy holds the flock.
class HeldLock {
 public:
  explicit HeldLock(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      busy_ = errno == EWOULDBLOCK;
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~HeldLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool Busy() const { return busy_; }

 private:
  int fd_;
  bool busy_ = false;
};

// The program's name as QLockFile writes it: the file name of its binary.
QString ProgramOf(qint64 pid) {
  const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
  QString name = QFileInfo(exe).fileName();
  name.remove(QStringLiteral(" (deleted)"));  // the binary was replaced while it ran
  return name;
}

// A process of that id runs the named program; a process whose program
// cannot be seen (another user's) counts as the named one.
bool ProcessRuns(qint64 pid, const QString& program) {
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  const QString actual = ProgramOf(pid);
  return actual.isEmpty() || actual == program;
}

// A whole lock of this machine: a lock cut short by a kill while it was
// written lacks the program's or the machine's name.
bool NamesLocalProcess(const LockHolder& holder, const QString& program) {
  return holder.pid > 0 && !program.isEmpty() && holder.host == QSysInfo::machineHostName();
}

}  // namespace

LockHolder InspectLock(const QString& path) {
  LockHolder holder;
  QString program;
  QLockFile named(path);
  if (!named.getLockInfo(&holder.pid, &holder.host, &program)) holder.pid = 0;
  holder.running = HeldLock(path).Busy() ||
                   (NamesLocalProcess(holder, program) && ProcessRuns(holder.pid, program));
  return holder;
}

bool RemoveStaleLock(const QString& path, QString* why) {
  // QLockFile's own guard for removing a stale lock: two starts taking the
  // same lock over never remove each other's fresh one.
  QLockFile removal(path + QStringLiteral(".rmlock"));
  removal.tryLock(1000);
  // Inspected before this start's own flock, which would read as a holder.
  if (InspectLock(path).running) {
    *why = QStringLiteral("a running copy holds it");
    return false;
  }
  const HeldLock held(path);  // kept until the lock is gone
  if (held.Busy()) {
    *why = QStringLiteral("a running copy holds it");
    return false;
  }
  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  if (::lstat(native.constData(), &info) != 0) return errno == ENOENT;
  const bool folder = S_ISDIR(info.st_mode);
  if ((folder ? ::rmdir(native.constData()) : ::unlink(native.constData())) == 0) return true;
  *why = folder && (errno == ENOTEMPTY || errno == EEXIST)
             ? QStringLiteral("it is a folder that is not empty")
             : QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

}  // namespace zarvek::shell
