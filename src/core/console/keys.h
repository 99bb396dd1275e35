// The main window's key handler. It sees every key before the controls do,
// so F1, Escape and the console key work wherever the focus is. Keys are
// virtual key codes; the shell maps its own key events to them.
#pragma once

#include "core/console/console_state.h"
#include "core/port.h"

namespace zarvek {

struct Zarvek;

namespace vk {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;
inline constexpr int kF2 = 113;
inline constexpr int kF3 = 114;
inline constexpr int kConsole = 192;  // the key left of "1"
}  // namespace vk

void Form_KeyDown(Zarvek& z, int keyCode);
void Form_KeyUp(ConsoleState& c, Port& ui, int keyCode);

}  // namespace zarvek
