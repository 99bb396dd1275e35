// The main window's keys: the window's own key handler first (F1, the console,
// Escape, the help panel's arrows, the console's own keys), then, while the
// console and the help panel are closed, the play keys: the menus, the desk,
// the letter chooser, the letter exchange and the hint (F2).
#pragma once

namespace zarvek {

struct Zarvek;

// A key pressed in the main window; `typed` is the character it typed (code
// page 1251), 0 for none; `shift` whether Shift was held.
void KeyDown(Zarvek& z, int keyCode, char typed, bool shift = false);
// The play keys alone.
void PlayKeyDown(Zarvek& z, int keyCode, char typed, bool shift = false);

}  // namespace zarvek
