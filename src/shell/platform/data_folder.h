// Finding the folders the game runs in. Installed (its data lies at
// games/../share/games/zarvek), the game runs in the player's own folder, which keeps
// only what the player changes: the settings, the save and the word lists
// with the player's added words. Help texts and sounds are read from the
// installed folder, so an upgrade reaches every player. Started from its
// source tree (./run changes into data/ first) the game uses the working
// folder as it is. The installed program never runs in the working folder,
// whatever that folder holds.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zarvek::shell {

struct GameFolders {
  QString game;     // the working folder while the game runs
  QString shipped;  // the installed data folder; empty when it is the working folder
};

// A folder "holds game data" when it has the dictionaries folder.
bool HoldsGameData(const QString& folder);
// `programFolder` is where the program lies, `workingFolder` the current
// folder and `userFolder` the player's own folder. nullopt with `error` set
// when no game data can be found.
std::optional<GameFolders> ChooseGameFolders(const QString& programFolder,
                                             const QString& workingFolder,
                                             const QString& userFolder, QString* error);
// The same for this program, started in the current folder.
std::optional<GameFolders> ChooseGameFolders(QString* error);

// Makes the game folder ready: "saves", and, installed, the player's copy of
// every shipped word list. A shipped list that differs from the one the copy
// was made from replaces it, followed by every word the player had added.
// Files are written under new names and renamed into place, so two starts
// racing on a fresh folder both succeed; the temporary files of a start
// killed before its rename are removed. False with `error` set when the game
// cannot start: no "saves", a copy that cannot be read, or a first copy that
// cannot be made. A copy that cannot be brought up to date (a full disk, a
// record that cannot be read, a list beyond the dictionary's size limit)
// stays as it was, and a line of `notes` says so; the game goes on with it.
bool PrepareGameFolder(const GameFolders& folders, QString* error, QStringList* notes);

// Where the copy of a shipped word list records the list it was made from,
// and the words the player added to it (as of the last upgrade).
inline constexpr const char* kWordListOrigins = "dicts/.shipped";
inline constexpr const char* kWordListAdditions = "dicts/.added";

}  // namespace zarvek::shell
