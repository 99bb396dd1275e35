// One copy of the game per game folder. Two copies on one folder would share
// the settings and the one save slot, the last to close winning; so the first
// copy holds a lock file in the folder and listens on a local socket named
// after the folder, and a later start asks it to come to the front and ends.
// Copies on different folders run side by side. A lock that names no copy
// running on this machine (left by a crash, cut short by a kill while it was
// written, damaged, a folder, another machine's) is taken over when nobody
// answers on the socket.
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
  // What a start on the folder does: run, end because the running copy came
  // to the front, or end with `message` for the player.
  struct Claim {
    enum class Result { Run, Raised, Refused } result;
    QString message;
  };

  explicit SingleInstance(const QString& gameFolder);
  ~SingleInstance() override;

  // The whole start: Acquire, else AskFirstToRaise, else the take-over of a
  // lock that names no running copy. Waits up to `answerMs` for a running
  // copy to answer.
  Claim ClaimFolder(int answerMs);
  // Takes the folder's lock and listens for later starts: First. Second when
  // the lock file is there and cannot be taken as stale at once. A folder
  // where no lock can be made (read only) is First without a guard.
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
  // Claim's ending once nobody answered: take the lock over or say why not.
  Claim TakeOver(int answerMs);

  QString folder_;
  QLockFile lock_;
  QLocalServer server_;
};

}  // namespace zarvek::shell
