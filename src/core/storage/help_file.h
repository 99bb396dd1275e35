// The help text of the current language, read into the help panel.
#pragma once

namespace zarvek {

struct Zarvek;

// Reads HelpPath into helpText; a missing file gives an empty text and a
// console line naming it.
void LoadHelpText(Zarvek& z);

}  // namespace zarvek
