// Qt key events to the virtual key codes the game's key handler reads.
#pragma once

#include <QKeyEvent>

namespace zarvek::shell {

// The virtual key code of a Qt key, or 0 for keys the game has no code for.
// `scanCode` is the native scan code (X11 key code on xcb, else 0): it maps
// the key left of "1" and the letter keys of non-Latin layouts by their place
// on the keyboard, as virtual key codes do.
int VirtualKeyCode(int qtKey, quint32 scanCode);

int VirtualKeyCode(const QKeyEvent& event);

}  // namespace zarvek::shell
