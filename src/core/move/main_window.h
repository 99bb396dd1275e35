// Enabling and disabling the main window and the side panel. While a move is
// accepted or the computer lays a word the window ignores input, so that the
// yields inside the animations cannot start a second action.
#pragma once

namespace zarvek {

struct Zarvek;

void EnableMainWindow(Zarvek& z, bool enable);
void EnableAddPanel(Zarvek& z, bool enable);

}  // namespace zarvek
