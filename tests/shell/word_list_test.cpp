// The moves panel's word list as a player reads it: the newest entry in view
// whoever wrote it, and every entry inside the box's width.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>
#include <string>

#include "core/computer/full_turn.h"
#include "core/flow/language.h"
#include "core/model/cp1251.h"
#include "core/model/desk.h"
#include "core/model/word_list.h"
#include "core/storage/files.h"
#include "core/storage/save_game.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/panels/side_panel.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"
#include "shell/window/shell_context.h"
#include "support/temp_dir.h"
#include "window_fixture.h"

namespace zarvek::shell {
namespace {

// Waits cost nothing but still let the window paint.
class QuickPort : public QtPort {
 public:
  void SleepMy(int) override { QCoreApplication::processEvents(); }
};

class WordListTest : public testing::WindowTest<QuickPort> {
 protected:
  WordListTest() { ShowWindow(); }

  const QPlainTextEdit& Box() const { return *window->Side()->Moves()->WordsBox(); }
  // The text of the line at the box's bottom edge.
  std::string BottomLine() const {
    const QPlainTextEdit& box = Box();
    const QPoint bottom(4, box.viewport()->height() - 4);
    return box.cursorForPosition(bottom).block().text().toStdString();
  }
  static std::string Entries(int n) {
    std::string words;
    for (int i = 1; i <= n; ++i) words += "\r\n" + WordEntry(i, "word", i);
    return words;
  }

  zarvek::testing::TempDir dir;
};

// The list is long and its caret where a fresh program leaves it, at the
// start, as in a demo where only the computer writes.
TEST_F(WordListTest, ComputersWordIsInViewAtTheBottom) {
  z.txtWords = Entries(20);
  window->Refresh(View::Words);
  z.DictPath = dir.WordListFile({"AB"});
  z.FlagGameMode = GameMode::OnePlayer;
  z.MenuPanelShown = false;
  z.FlagMostFirstMove = false;
  z.WordNumber = 21;
  z.Label1[CellIndex(8, 8)].caption = "A";
  z.ActivePlayer = 2;
  z.letter1[1].letter = "X";
  z.letter2[1].letter = "B";
  z.letter2[2].letter = "Q";
  PCFullMove(z, 2);
  ASSERT_TRUE(z.txtWords.ends_with("\r\n21) ab 4")) << z.txtWords;
  EXPECT_GT(Box().verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(Box().verticalScrollBar()->value(), Box().verticalScrollBar()->maximum());
  EXPECT_EQ(BottomLine(), "21) ab 4");
}

TEST_F(WordListTest, LoadedListShowsItsLastEntry) {
  z.SavePath = dir.File("save.sav");
  z.FlagGameMode = GameMode::OnePlayer;
  z.ActivePlayer = 1;
  for (int j = 1; j <= kHandSlots; ++j) z.letter1[j].letter = z.letter2[j].letter = "E";
  z.txtWords = Entries(30);
  CreateArrDesk(z);
  ASSERT_TRUE(ReplaceFileAtomically(z.SavePath, WriteSavedGame(CaptureSavedGame(z, z))));
  SetWordList(z, "");
  LoadGame(z);
  ASSERT_EQ(z.txtWords, Entries(30));
  EXPECT_EQ(Box().verticalScrollBar()->value(), Box().verticalScrollBar()->maximum());
  EXPECT_EQ(BottomLine(), "30) word 30");
}

// A star or exchange line keeps to one line beside the scroll bar; a word
// too long for the box wraps inside it, never under a horizontal bar.
TEST_F(WordListTest, EveryEntryStaysInsideTheBox) {
  const std::string russianWord = Utf8ToCp1251(
      "\u042d\u041b\u0415\u041a\u0422\u0420\u041e\u0421\u0422\u0410\u041d\u0426\u0418\u042f\u041c");
  const std::string longName = Utf8ToCp1251("\u041c\u0430\u043a\u0441\u0438\u043c\u0438\u043b");
  struct Entry {
    std::string text;
    bool oneLine;
  };
  const Entry entries[] = {
      {StarEntry("W", 10, 2), true},
      {StarEntry(Utf8ToCp1251("\u0429"), 10, 2), true},
      {ExchangeEntry(2), true},
      {BonusEntry(50, " pts.", "Player-2"), true},
      {WordEntry(99, "internationally", 38), false},
      {WordEntry(99, russianWord, 38), false},
      {BonusEntry(50, Utf8ToCp1251(" \u043e\u0447\u043a."), longName + longName), false},
  };
  std::string words = Entries(12);
  for (const Entry& e : entries) words += "\r\n" + e.text;
  SetWordList(z, words);
  QCoreApplication::processEvents();
  const QPlainTextEdit& box = Box();
  EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
  EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(box.verticalScrollBar()->isVisible());
  QTextBlock block = box.document()->lastBlock();
  for (auto e = std::rbegin(entries); e != std::rend(entries); ++e, block = block.previous()) {
    ASSERT_EQ(block.text(), FromGame(e->text));
    const QTextLayout& layout = *block.layout();
    if (e->oneLine) {
      EXPECT_EQ(layout.lineCount(), 1) << block.text().toStdString();
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
      EXPECT_LE(layout.lineAt(i).naturalTextWidth(), layout.lineAt(i).width())
          << block.text().toStdString();
    }
  }
  EXPECT_EQ(BottomLine(), FromGame(std::rbegin(entries)->text).toStdString());
}

}  // namespace
}  // namespace zarvek::shell
