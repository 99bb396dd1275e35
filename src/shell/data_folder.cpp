/*
 * Picks the folder the game runs in and brings the player's word lists there up to date.
 * ChooseGameFolders returns the game folder and the shipped one, and PrepareGameFolder takes that
 * pair, makes the subfolders and updates the lists one by one. Each list is read in three
 * versions, merged if needed and written back. Failures travel up as false or nullopt with a
 * message in `error`, which must point to a string.
 */
#include "shell/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <string>

#include "core/rules/word_list_upgrade.h"

namespace zarvek::shell {

namespace {

// Where `cmake --install` puts the shipped data, relative to the program.
QString ShippedDataFolder(const QString& programFolder) {
  const QString relative = QStringLiteral(ZARVEK_RELATIVE_DATADIR);
  // absolutePath removes the "..": with the program in /usr/games and share/games/zarvek as the
  // relative part, the result is /usr/share/games/zarvek. The folder need not exist.
  return QDir(programFolder + QStringLiteral("/../") + relative).absolutePath();
}

// The file's bytes; nullopt when it is missing. `error` is set when it exists
// but cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path, QString* error) {
  QFile file(path);
  // A missing file leaves `error` untouched, so a caller tells the two cases apart by starting
  // with an empty string. An empty file is present and gives empty bytes.
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  return file.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  // QSaveFile collects the bytes in a temporary file and commit puts it in place. If a step fails,
  // the later ones are skipped and the old file remains.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
    return true;
  }
  *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
  return false;
}

QByteArray Merge(const QByteArray& origin, const QByteArray& shipped, const QByteArray& own) {
  const std::string merged = MergeWordLists(std::string_view(origin.data(), origin.size()),
                                            std::string_view(shipped.data(), shipped.size()),
                                            std::string_view(own.data(), own.size()));
  // The bytes are copied out because `merged` ends with this function.
  return QByteArray(merged.data(), static_cast<qsizetype>(merged.size()));
}

// Brings the player's copy `name` of the shipped word list up to date.
bool UpdateWordList(const GameFolders& folders, const QString& name, QString* error) {
  const QString ownPath = QDir(folders.game).filePath(QStringLiteral("dicts/") + name);
  const QString originPath =
      QDir(folders.game).filePath(QString::fromLatin1(kWordListOrigins) + '/' + name);
  // Shared by all three reads, so trouble with any of them stops the update before anything is
  // written.
  QString readError;
  const auto shipped =
      ReadBytes(QDir(folders.shipped).filePath(QStringLiteral("dicts/") + name), &readError);
  const auto own = ReadBytes(ownPath, &readError);
  const auto origin = ReadBytes(originPath, &readError);
  // A missing shipped list sets no read error, so it is tested separately and gets its own
  // message.
  if (!readError.isEmpty() || !shipped) {
    *error =
        readError.isEmpty() ? QStringLiteral("Cannot read the shipped %1").arg(name) : readError;
    return false;
  }
  // Nothing to do when the copy exists and came from this very list. A missing origin is unequal
  // to the shipped bytes and leads to a merge with an empty origin; a missing copy is replaced by
  // the shipped list whatever the origin says.
  if (own && origin == shipped) return true;
  const QByteArray updated = own ? Merge(origin.value_or(QByteArray()), *shipped, *own) : *shipped;
  // The copy first: should the start stop before the origin is written, the
  // next start merges again and gets the same copy.
  return WriteBytes(ownPath, updated, error) && WriteBytes(originPath, *shipped, error);
}

}  // namespace

bool HoldsGameData(const QString& folder) {
  return QDir(folder).exists(QStringLiteral("dicts"));
}

std::optional<GameFolders> ChooseGameFolders(const QString& programFolder,
                                             const QString& workingFolder,
                                             const QString& userFolder, QString* error) {
  const QString shipped = ShippedDataFolder(programFolder);
  if (HoldsGameData(shipped)) {
    // An installed game without a player's folder fails here, even if the working folder holds
    // data.
    if (userFolder.isEmpty()) {
      *error = QStringLiteral("No folder for the player's files (is HOME set?)");
      return std::nullopt;
    }
    return GameFolders{userFolder, shipped};
  }
  // The empty second folder marks a game that runs on its own data, and PrepareGameFolder then
  // leaves the word lists alone.
  if (HoldsGameData(workingFolder)) return GameFolders{workingFolder, QString()};
  *error = QStringLiteral("No game data found in %1 or %2").arg(workingFolder, shipped);
  return std::nullopt;
}

std::optional<GameFolders> ChooseGameFolders(QString* error) {
  // Needs the QCoreApplication to exist, with its names already set, because the player's folder
  // is derived from them.
  return ChooseGameFolders(QCoreApplication::applicationDirPath(), QDir::currentPath(),
                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                           error);
}

bool PrepareGameFolder(const GameFolders& folders, QString* error) {
  const QDir game(folders.game);
  // mkpath also makes missing parents, so this creates the game folder itself, and it succeeds
  // when the folder is already there.
  if (!game.mkpath(QStringLiteral("saves"))) {
    *error =
        QStringLiteral("Cannot make the folder %1").arg(game.filePath(QStringLiteral("saves")));
    return false;
  }
  if (folders.shipped.isEmpty()) return true;
  // This makes "dicts" on the way, where the player's copies go.
  if (!game.mkpath(QString::fromLatin1(kWordListOrigins))) {
    *error = QStringLiteral("Cannot make the folder %1").arg(game.filePath(kWordListOrigins));
    return false;
  }
  const QStringList lists = QDir(folders.shipped + QStringLiteral("/dicts"))
                                .entryList({QStringLiteral("dict_*.txt")}, QDir::Files);
  for (const QString& name : lists) {
    // The first failure ends the loop. Lists finished before it stay updated, and the next start
    // passes over them because their origin matches the shipped list.
    if (!UpdateWordList(folders, name, error)) return false;
  }
  return true;
}

}  // namespace zarvek::shell
