/*
 * Chooses the folder the game runs in and prepares it, bringing the player's word lists up to date
 * with the shipped ones. ChooseGameFolders comes first, and its result goes to PrepareGameFolder,
 * where an empty shipped folder means that no lists are copied. For an installed game three files
 * per list matter: the player's copy, the shipped list it came from and the record of added words.
 * Trouble that leaves a usable copy becomes a note, while trouble that leaves none stops the
 * start.
 */
#include "shell/platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <string>
#include <system_error>

#include "core/rules/dictionary.h"
#include "core/rules/word_list_upgrade.h"
#include "core/storage/files.h"

namespace zarvek::shell {

namespace {

// Where `cmake --install` puts the shipped data, relative to the program.
QString ShippedDataFolder(const QString& programFolder) {
  const QString relative = QStringLiteral(ZARVEK_RELATIVE_DATADIR);
  return QDir(programFolder + QStringLiteral("/../") + relative).absolutePath();
}

// One of a word list's files, read whole.
struct ListFile {
  // Missing counts as usable because its empty bytes can stand for a list with no words, as for an
  // origin or additions file not yet written.
  enum class State { Missing, Read, TooLarge, Unreadable } state = State::Missing;
  QByteArray bytes;
  QString why;  // for TooLarge and Unreadable
  bool Usable() const { return state == State::Read || state == State::Missing; }
};

// The size is checked before opening, so an oversized file is not loaded; one of exactly the limit
// is accepted. A folder at this path skips the size check and ends as Unreadable when it fails to
// open.
ListFile ReadList(const QString& path) {
  ListFile list;
  const QFileInfo info(path);
  if (!info.exists()) return list;
  if (info.isFile() && static_cast<std::uintmax_t>(info.size()) > kMaxDictionaryBytes) {
    list.state = ListFile::State::TooLarge;
    list.why = QStringLiteral("%1 is larger than %2 MB, beyond any word list")
                   .arg(path)
                   .arg(kMaxDictionaryBytes >> 20);
    return list;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    list.state = ListFile::State::Unreadable;
    list.why = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
    return list;
  }
  list.bytes = file.readAll();
  list.state = ListFile::State::Read;
  return list;
}

std::string Native(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The view owns nothing, so the byte array must outlive it and stay unchanged.
std::string_view View(const QByteArray& bytes) {
  return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

// The error says what the system said ("No space left on device").
bool WriteList(const QString& path, std::string_view bytes, QString* error) {
  std::error_code code;
  // The record folders may not exist yet. If one cannot be made, the write below fails and reports
  // the error.
  QDir().mkpath(QFileInfo(path).path());
  if (ReplaceFileAtomically(Native(path), bytes, &code)) return true;
  *error = QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(code.message()));
  return false;
}

// The paths of one shipped list's files.
struct ListPaths {
  QString shipped, own, origin, added;
};

// A list keeps its file name in all four places: dict_x.txt has its origin in
// dicts/.shipped/dict_x.txt under the game folder.
ListPaths PathsOf(const GameFolders& folders, const QString& name) {
  const QDir game(folders.game);
  return {QDir(folders.shipped).filePath(QStringLiteral("dicts/") + name),
          game.filePath(QStringLiteral("dicts/") + name),
          game.filePath(QString::fromLatin1(kWordListOrigins) + '/' + name),
          game.filePath(QString::fromLatin1(kWordListAdditions) + '/' + name)};
}

// Says that the copy stays as it was, and why; true: the game goes on.
bool KeepCopy(const QString& name, const QString& why, QStringList* notes) {
  notes->append(QStringLiteral("%1.\nThe word list %2 stays as it was; the game goes on with it.")
                    .arg(why, name));
  return true;
}

// The player has no copy yet: the shipped list as it is.
bool FirstCopy(const ListPaths& paths, const QString& name, const ListFile& shipped, QString* error,
               QStringList* notes) {
  if (shipped.state != ListFile::State::Read) {
    *error = shipped.why.isEmpty() ? QStringLiteral("Cannot read the shipped %1").arg(name)
                                   : shipped.why;
    return false;
  }
  if (!WriteList(paths.own, View(shipped.bytes), error)) return false;
  QString why;
  // Failing here is just a note, since the copy is already in place. The next start finds no
  // origin and merges against an empty one.
  if (!WriteList(paths.origin, View(shipped.bytes), &why)) notes->append(why);
  return true;
}

// Brings the player's copy `name` of the shipped word list up to date. The
// record of the player's words first, the copy next, its origin last (see
// MergeWordLists).
bool UpdateWordList(const GameFolders& folders, const QString& name, QString* error,
                    QStringList* notes) {
  const ListPaths paths = PathsOf(folders, name);
  for (const QString& path : {paths.own, paths.origin, paths.added}) {
    RemoveLeftoverTemps(Native(path));
  }
  const ListFile own = ReadList(paths.own);
  // An unreadable copy stops the start, whereas one over the size limit is kept with a note.
  if (own.state == ListFile::State::Unreadable) {
    *error = own.why;
    return false;
  }
  if (own.state == ListFile::State::TooLarge) return KeepCopy(name, own.why, notes);
  const ListFile shipped = ReadList(paths.shipped);
  // Comes before the check of the shipped list because, with no copy to fall back on, FirstCopy
  // must treat a bad shipped list as an error.
  if (own.state == ListFile::State::Missing) return FirstCopy(paths, name, shipped, error, notes);
  if (shipped.state != ListFile::State::Read) {
    return KeepCopy(
        name, shipped.why.isEmpty() ? QStringLiteral("The shipped list is missing") : shipped.why,
        notes);
  }
  const ListFile origin = ReadList(paths.origin);
  if (!origin.Usable()) return KeepCopy(name, origin.why, notes);
  // The shipped list has not changed since the last update, so the player's copy needs no merge.
  // The state is tested too, because a missing origin would otherwise equal an empty shipped list.
  if (origin.state == ListFile::State::Read && origin.bytes == shipped.bytes) return true;
  const ListFile added = ReadList(paths.added);
  if (!added.Usable()) return KeepCopy(name, added.why, notes);

  const UpgradedWordList merged =
      MergeWordLists(View(origin.bytes), View(shipped.bytes), View(own.bytes), View(added.bytes));
  QString why;
  // The chain stops at the first failed write, and unchanged files are skipped. The origin goes
  // last because it marks the update as done: if the disk fills while the copy is written, the old
  // origin still differs from the shipped list and the next start merges again.
  if ((merged.added != View(added.bytes) && !WriteList(paths.added, merged.added, &why)) ||
      (merged.copy != View(own.bytes) && !WriteList(paths.own, merged.copy, &why)) ||
      !WriteList(paths.origin, View(shipped.bytes), &why)) {
    return KeepCopy(name, why, notes);
  }
  return true;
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
    // Qt returns an empty path when it can determine no writable location.
    if (userFolder.isEmpty()) {
      *error = QStringLiteral("No folder for the player's files (is HOME set?)");
      return std::nullopt;
    }
    return GameFolders{userFolder, shipped};
  }
  if (HoldsGameData(workingFolder)) return GameFolders{workingFolder, QString()};
  *error = QStringLiteral("No game data found in %1 or %2").arg(workingFolder, shipped);
  return std::nullopt;
}

// Needs a QCoreApplication, with its application and organization names already set, since Qt
// builds the player's folder from them.
std::optional<GameFolders> ChooseGameFolders(QString* error) {
  return ChooseGameFolders(QCoreApplication::applicationDirPath(), QDir::currentPath(),
                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                           error);
}

bool PrepareGameFolder(const GameFolders& folders, QString* error, QStringList* notes) {
  const QDir game(folders.game);
  // mkpath also succeeds when the folder already exists, so later starts pass here.
  if (!game.mkpath(QStringLiteral("saves"))) {
    *error =
        QStringLiteral("Cannot make the folder %1").arg(game.filePath(QStringLiteral("saves")));
    return false;
  }
  if (folders.shipped.isEmpty()) return true;
  const QStringList lists = QDir(folders.shipped + QStringLiteral("/dicts"))
                                .entryList({QStringLiteral("dict_*.txt")}, QDir::Files);
  // The first fatal error ends the loop, with earlier lists already updated. Notes from several
  // lists add up.
  for (const QString& name : lists) {
    if (!UpdateWordList(folders, name, error, notes)) return false;
  }
  return true;
}

}  // namespace zarvek::shell
