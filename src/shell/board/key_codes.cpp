/*
 * Turns a Qt key into a virtual key code by trying one source after another: the function keys,
 * the table of named keys, the digits and Latin letters, and last the key's place on the keyboard.
 * The first match wins, and 0 is left when none of them knows the key.
 */
#include "shell/board/key_codes.h"

#include <QGuiApplication>
#include <array>
#include <utility>

namespace zarvek::shell {

namespace {

constexpr int kGraveKey = 192;

constexpr std::array<std::pair<int, int>, 19> kNamedKeys = {{
    {Qt::Key_Escape, 27},
    {Qt::Key_Home, 36},
    {Qt::Key_Up, 38},
    {Qt::Key_PageUp, 33},
    {Qt::Key_End, 35},
    {Qt::Key_Down, 40},
    {Qt::Key_PageDown, 34},
    {Qt::Key_Left, 37},
    {Qt::Key_Right, 39},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Space, 32},
    {Qt::Key_QuoteLeft, kGraveKey},
    {Qt::Key_AsciiTilde, kGraveKey},
}};

// X11 key codes of a PC keyboard: the grave key and the letter rows, so a
// Cyrillic layout still gives the codes of the Latin letters at those places.
int FromX11ScanCode(quint32 scanCode) {
  // The index is the scan code minus the row's first code: 26 gives kTop[2], 'E', which is 69.
  static constexpr char kTop[] = "QWERTYUIOP";  // 24..33
  static constexpr char kHome[] = "ASDFGHJKL";  // 38..46
  static constexpr char kBottom[] = "ZXCVBNM";  // 52..58
  if (scanCode == 49) return kGraveKey;
  if (scanCode >= 24 && scanCode <= 33) return kTop[scanCode - 24];
  if (scanCode >= 38 && scanCode <= 46) return kHome[scanCode - 38];
  if (scanCode >= 52 && scanCode <= 58) return kBottom[scanCode - 52];
  return 0;
}

}  // namespace

int VirtualKeyCode(int qtKey, quint32 scanCode) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  for (const auto& [key, code] : kNamedKeys) {
    if (key == qtKey) return code;
  }
  // Qt's values for digits and Latin letters are their ASCII codes, which are also the virtual key
  // codes, so A goes out as 65.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  return FromX11ScanCode(scanCode);
}

int VirtualKeyCode(const QKeyEvent& event) {
  // Other platforms number their scan codes differently; the 0 passed for them lies in none of the
  // rows.
  const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  return VirtualKeyCode(event.key(), x11 ? event.nativeScanCode() : 0);
}

}  // namespace zarvek::shell
