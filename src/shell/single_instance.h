// One copy of the game per game folder. Two copies on one folder would share
// the settings and the one save slot, the last to close winning; so the first
// copy holds a lock file in the folder and listens on a local socket named
// after the folder, and a later start asks it to come to the front and ends.
// Copies on different folders run side by side. A lock left by a copy that
// crashed names a process that is gone, and the next start takes it over.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace zarvek::shell {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role { First, Second };

  explicit SingleInstance(const QString& gameFolder);
  ~SingleInstance() override;

  // Takes the folder's lock and listens for later starts: First. Second when
  // a running copy holds the lock. A folder where no lock can be made (read
  // only) is First without a guard.
  Role Acquire();
  // From a second copy: asks the first to come to the front. False when it
  // has not answered within `timeoutMs` (it may be just starting).
  bool AskFirstToRaise(int timeoutMs) const;
  // The local socket's name for a folder: short, and the same for every path
  // that leads to the folder.
  static QString ServerName(const QString& gameFolder);

 signals:
  void RaiseRequested();

 private:
  void Listen();

  QString folder_;
  QLockFile lock_;
  QLocalServer server_;
};

}  // namespace zarvek::shell
