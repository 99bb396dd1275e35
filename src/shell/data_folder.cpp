#include "shell/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zarvek::shell {

bool HoldsGameData(const QString& folder) { return QDir(folder).exists(QStringLiteral("dicts")); }

bool CopyMissingData(const QString& shipped, const QString& user) {
  bool ok = QDir().mkpath(user);
  const QDir from(shipped);
  QDirIterator it(shipped, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = QDir(user).filePath(from.relativeFilePath(source));
    if (QFileInfo::exists(target)) continue;
    ok = QDir().mkpath(QFileInfo(target).path()) && ok;
    ok = QFile::copy(source, target) && ok;
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
  }
  QDir(user).mkpath(QStringLiteral("saves"));
  return ok;
}

namespace {
// Where `cmake --install` put the shipped data, relative to the program.
QString ShippedDataFolder() {
  const QString relative = QStringLiteral(ZARVEK_RELATIVE_DATADIR);
  return QDir(QCoreApplication::applicationDirPath() + "/../" + relative).absolutePath();
}
}  // namespace

QString PrepareDataFolder(QString* error) {
  const QString current = QDir::currentPath();
  if (HoldsGameData(current)) return current;
  const QString shipped = ShippedDataFolder();
  if (!HoldsGameData(shipped)) {
    *error = QStringLiteral("No game data found in %1 or %2").arg(current, shipped);
    return {};
  }
  const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!CopyMissingData(shipped, user) || !QDir::setCurrent(user)) {
    *error = QStringLiteral("Cannot prepare the game folder %1").arg(user);
    return {};
  }
  return user;
}

}  // namespace zarvek::shell
