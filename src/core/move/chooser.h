// The letter chooser that opens when a star is part of the marked word.
#pragma once

namespace zarvek {

struct Zarvek;

// Builds the chooser's letters for the current language.
void InitFrmSelectLetter(Zarvek& z);

}  // namespace zarvek
