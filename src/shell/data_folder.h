// Finding the folder the game runs in. Started from its source tree (./run
// changes into data/ first) the game uses the working folder as it is;
// installed, it copies the shipped data to a per-user folder on first start,
// so dictionaries stay editable and saves writable.
#pragma once

#include <QString>

namespace zarvek::shell {

// A folder "holds game data" when it has the dictionaries folder.
bool HoldsGameData(const QString& folder);
// Copies every file of `shipped` that `user` lacks; returns false when a copy
// failed. Files the player changed are never overwritten.
bool CopyMissingData(const QString& shipped, const QString& user);
// Chooses the working folder and makes it current. Returns the folder, or an
// empty string with `error` set when no data can be found or copied.
QString PrepareDataFolder(QString* error);

}  // namespace zarvek::shell
