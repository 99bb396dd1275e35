// Who holds the game folder's lock file. A running copy keeps an flock on
// its lock file (QLockFile takes one) and names itself in it; a file nobody
// holds that names no process running here (empty, garbage, a folder,
// another machine's, a dead process's) is stale and may be taken over.
#pragma once

#include <QString>

namespace zarvek::shell {

struct LockHolder {
  bool running = false;  // a copy on this machine, or an flock held on the file
  qint64 pid = 0;        // as the file names it; 0 when it names none
  QString host;          // as the file names it
};

LockHolder InspectLock(const QString& path);
// Removes the lock file, or an empty folder in its place, unless a running
// copy holds it. False with `why` set when it stays.
bool RemoveStaleLock(const QString& path, QString* why);

}  // namespace zarvek::shell
