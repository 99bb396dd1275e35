// Where a file the game reads lies. Installed, the game runs in the player's
// own folder (settings, the save, the player's word lists) and reads what the
// release ships (help texts, sounds) from the installed data folder, so every
// upgrade reaches the player; from its source tree everything is in the
// working folder.
#pragma once

#include <string>

namespace zarvek {

// The path to open for `path` (as the game names it, "help\help_eng.txt"):
// inside `shippedFolder` when that folder ships the file, else in the working
// folder. An empty `shippedFolder` means the working folder.
std::string ShippedOrOwnPath(const std::string& shippedFolder, const std::string& path);

}  // namespace zarvek
