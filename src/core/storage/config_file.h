// The settings file "saves\zarvek.cfg": read once at start-up, written at exit.
#pragma once

#include <string>
#include <vector>

namespace zarvek {

struct Zarvek;

// Returns notes for the console about a missing or damaged file and clamped
// values; start-up writes them after its banner.
std::vector<std::string> AutoReadConfigFile(Zarvek& z);
// False when the file could not be written (the old file is then untouched).
bool AutoWriteConfigFile(Zarvek& z);

}  // namespace zarvek
