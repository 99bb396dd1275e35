// The play keys of the main window's key handler, for keys the console and
// the help panel do not take: the menus, the desk, the letter chooser, the
// letter exchange and the hint (F2).
#pragma once

namespace zarvek {

struct Zarvek;

// `typed` is the character the key typed (code page 1251), 0 for none.
void PlayKeyDown(Zarvek& z, int keyCode, char typed);

}  // namespace zarvek
