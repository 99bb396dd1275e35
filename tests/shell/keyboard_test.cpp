// The keys reach the game through the real window: Qt key events become the
// game's key codes and typed letters, and an item chosen with the keys runs
// as its click does.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <fstream>
#include <memory>

#include "core/flow/language.h"
#include "core/keys/mark_keys.h"
#include "core/keys/menu_keys.h"
#include "core/model/desk.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/move/chooser.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"
#include "support/temp_dir.h"

namespace zarvek::shell {
namespace {

class KeyboardWindowTest : public ::testing::Test {
 protected:
  KeyboardWindowTest() {
    static const Pictures pictures = MakePictures();
    z.FlagPlaySound = false;
    {
      std::ofstream out(dir.File("dict.txt"), std::ios::binary);
      // With "cat" as the only word, both the accepted move and the hint are predictable. The
      // enclosing block closes the file, so the bytes are on disk before the game reads them.
      out << "\"cat\"\r\n";
    }
    window = std::make_unique<MainWindow>(z, port, pictures);
    port.Attach(window.get());
    InitEngLanguage(z);
    z.DictPath = dir.File("dict.txt");
    ClearDesk(z);
    InitFrmSelectLetter(z);
    window->show();
  }
  ~KeyboardWindowTest() override { port.Attach(nullptr); }

  // Replaces the dealt hand with known tiles, so the tests do not depend on the draw. Slots count
  // from 1 and the string from 0: in "CATXOEE" slot 1 gets C and slot 4 gets X. The string needs
  // one character for each slot.
  void GiveHand(const std::string& letters) {
    for (int s = 1; s <= kHandSlots; ++s) {
      const std::string letter = letters.substr(s - 1, 1);
      z.letter1[s] = HandSlot{letter, ValueOfLetter(z, letter, false), true, false};
    }
    Disbl_EnablPlayer(z, 1, true);
  }

  testing::TempDir dir;
  QtPort port;
  Zarvek z{port, 7};
  std::unique_ptr<MainWindow> window;
};

TEST_F(KeyboardWindowTest, StartsAGameAndLaysAndAcceptsAWordWithKeysOnly) {
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Down);
  EXPECT_EQ(HighlightedMenuItem(z, z), zarvek::MenuItem::lblPeople);
  QTest::keyClick(window.get(), Qt::Key_Return);
  ASSERT_EQ(z.FlagGameMode, GameMode::TwoPlayers);
  GiveHand("CATXOEE");
  QTest::keyClicks(window.get(), "cat");
  EXPECT_EQ(z.Label1[CellIndex(10, 8)].caption, "T");
  // Shift+Right on the C outlines the span Return marks.
  for (int k = 0; k < 3; ++k) QTest::keyClick(window.get(), Qt::Key_Left);
  QTest::keyClick(window.get(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(MarkSpanCells(z).size(), 3u);
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(z.SelectedWord, "cat");
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(z.ScorePlayer1, 5);
  EXPECT_NE(z.txtWords.find("1) cat 5"), std::string::npos);
}

TEST_F(KeyboardWindowTest, TabTurnsTheMoveAndF2OutlinesTheHint) {
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Return);
  GiveHand("CATXOEE");
  // Tab must reach the game, not move the focus.
  QTest::keyClick(window.get(), Qt::Key_Tab);
  EXPECT_TRUE(z.keyVertical);
  QTest::keyClick(window.get(), Qt::Key_F2);
  EXPECT_EQ(z.hintCells.size(), 3u);
  EXPECT_EQ(z.lblComment, "Hint: \"cat\" (6,8)-(8,8) - 5 pts.");
}

// The grip's pop-up menu by the menu key or Shift+F10; its items are then
// chosen with the arrow keys as in any menu.
TEST_F(KeyboardWindowTest, TheMenuKeyOpensTheGripsPopUpMenu) {
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
        std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
    QTest::keyClick(window.get(), key, modifiers);
    ASSERT_TRUE(window->PopUpMenu()->isVisible());
    window->PopUpMenu()->hide();
  }
}

}  // namespace
}  // namespace zarvek::shell
