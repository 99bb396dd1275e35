/*
 * Checks the table that turns Qt keys into the numeric key codes the game handles, falling back on
 * the key's place on the keyboard for Cyrillic letters.
 */
#include "shell/board/key_codes.h"

#include <gtest/gtest.h>

namespace zarvek::shell {
namespace {

TEST(VirtualKeyCode, MapsTheKeysTheGameHandles) {
  // A scan code of 0 leaves only the Qt key to go by. A key the game does not handle, such as the
  // left bracket, gives 0.
  const struct {
    int qtKey;
    quint32 scan;
    int code;
  } cases[] = {
      {Qt::Key_F1, 0, 112},
      {Qt::Key_QuoteLeft, 0, 192},
      {Qt::Key_AsciiTilde, 0, 192},
      {Qt::Key_Escape, 0, 27},
      {Qt::Key_Home, 0, 36},
      {Qt::Key_Up, 0, 38},
      {Qt::Key_PageUp, 0, 33},
      {Qt::Key_End, 0, 35},
      {Qt::Key_Down, 0, 40},
      {Qt::Key_PageDown, 0, 34},
      {Qt::Key_Return, 0, 13},
      {Qt::Key_Enter, 0, 13},
      {Qt::Key_Backspace, 0, 8},
      {Qt::Key_Tab, 0, 9},
      {Qt::Key_A, 0, 65},
      {Qt::Key_Z, 0, 90},
      {Qt::Key_0, 0, 48},
      {Qt::Key_9, 0, 57},
      {Qt::Key_Space, 0, 32},
      {Qt::Key_BracketLeft, 0, 0},
      // A Cyrillic layout: the key of "ё" and the key of "Q" by their places.
      {0x0451, 49, 192},
      {0x0419, 24, 'Q'},
      {0x044F, 52, 'Z'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VirtualKeyCode(c.qtKey, c.scan), c.code) << std::hex << c.qtKey;
  }
}

}  // namespace
}  // namespace zarvek::shell
