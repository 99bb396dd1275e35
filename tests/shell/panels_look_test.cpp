// What a player sees of the panels: the exchange prompt's pulse under the
// pointer, the letter statistics' colours and close icon, and help pages
// that end on a whole line.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "core/flow/language.h"
#include "core/model/desk.h"
#include "core/storage/help_file.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/board/strip_view.h"
#include "shell/panels/menu_item.h"
#include "shell/panels/side_panel.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"
#include "window_fixture.h"

namespace zarvek::shell {
namespace {

using PanelsLookTest = testing::WindowTest<>;

// The brightest pixel of a rectangle of `image`.
int Brightest(const QImage& image, const QRect& r) {
  int best = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) best = std::max(best, qGray(image.pixel(x, y)));
  }
  return best;
}

// Timer1 pulses "Change letters" from white to black and back; under the
// pointer the caption is gold, and the pulse still shows in it.
TEST_F(PanelsLookTest, ExchangePulseShowsUnderThePointer) {
  z.menuEnabled[zarvek::MenuItem::lblChange] = true;  // a game is under way
  window->Refresh(View::Menu);
  MenuItem& item = *window->Side()->Item(zarvek::MenuItem::lblChange);
  ASSERT_TRUE(item.isEnabled());
  const auto caption = [&](int grey) {
    z.labelForeColor[zarvek::MenuItem::lblChange] = MakeRgb(grey, grey, grey);
    // On the panel that paints the background behind it.
    const QImage image = item.parentWidget()->grab(item.geometry()).toImage();
    return Brightest(image, QRect(20, 0, image.width() - 20, image.height()));
  };
  const int plainDark = caption(5), plainLight = caption(250);
  QEnterEvent enter(QPointF(30, 9), QPointF(30, 9), QPointF(30, 9));
  QCoreApplication::sendEvent(&item, &enter);
  const int litDark = caption(5), litLight = caption(250);
  EXPECT_GT(plainLight - plainDark, 100);
  EXPECT_GT(litLight - litDark, 60);
}

// A letter with none left is drawn in the grey (192, 192, 192) of its
// label, a letter left in white; the close icon lies clear of every letter.
TEST_F(PanelsLookTest, StatisticsGreyLettersAndAFreeCloseIcon) {
  z.HeapEng.fill(3);
  z.HeapEng[10] = 0;  // J, at the top right
  window->ShowLettersStat();
  StatisticsPanel& stats = *window->Strip()->findChild<StatisticsPanel*>();
  const QImage image = stats.grab().toImage();
  const auto brightest = [&](int i) {
    QColor best(0, 0, 0);
    const QRect r = stats.LabelRect(i);
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (qGray(c.rgb()) > qGray(best.rgb())) best = c;
      }
    }
    return best;
  };
  EXPECT_EQ(brightest(10), QColor(192, 192, 192));
  EXPECT_EQ(brightest(9), QColor(255, 255, 255));
  for (int i = 0; i < 33; ++i) {
    EXPECT_FALSE(stats.LabelRect(i).intersects(stats.BackRect())) << i;
  }
}

// Whatever line a page starts on, the line at the box's bottom edge is whole.
TEST_F(PanelsLookTest, HelpPagesEndOnAWholeLine) {
  ShowWindow();
  HelpPanel& help = *window->Side()->Help();
  const QPlainTextEdit& box = *help.TextBox();
  for (const char* file : {"/help/help_eng.txt", "/help/help_rus.txt"}) {
    z.HelpPath = std::string(ZARVEK_DATA_DIR) + file;
    LoadHelpText(z);
    window->Refresh(View::All);
    QScrollBar& bar = *box.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 10);
    const int height = box.viewport()->height();
    for (int top = bar.minimum(); top <= bar.maximum(); ++top) {
      bar.setValue(top);
      const QRect bottom = box.cursorRect(box.cursorForPosition(QPoint(4, height - 1)));
      EXPECT_LE(bottom.bottom(), height - 1) << file << " from line " << top;
    }
    // A page down starts on the line after the last one shown.
    bar.setValue(0);
    const int lastShown = box.cursorForPosition(QPoint(4, height - 1)).blockNumber();
    help.Scroll(34);
    EXPECT_EQ(box.cursorForPosition(QPoint(4, 1)).blockNumber(), lastShown + 1) << file;
  }
}

}  // namespace
}  // namespace zarvek::shell
