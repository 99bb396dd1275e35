// The settings file "saves\zarvek.cfg": read once at start-up, written at exit.
#pragma once

namespace zarvek {

struct Zarvek;

void AutoReadConfigFile(Zarvek& z);
// False when the file could not be written (the old file is then untouched).
bool AutoWriteConfigFile(Zarvek& z);

}  // namespace zarvek
