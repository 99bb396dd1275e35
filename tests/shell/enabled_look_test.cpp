// Enabling the window for the computer's search repaints nothing that looks
// the same, and what is on the screen stays what the window shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <string>

#include "core/move/main_window.h"
#include "shell/panels/menu_item.h"
#include "shell/panels/side_panel.h"
#include "window_fixture.h"

namespace zarvek::shell {
namespace {

// Counts the paints that reach the widgets of one window.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;
  std::string painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      ++paints;
      painted += std::string(watched->metaObject()->className()) + " ";
    }
    return false;
  }

 private:
  const QWidget& window_;
};

class EnabledLookTest : public testing::WindowTest<> {
 protected:
  // What the screen shows of the window, and what the window would paint now.
  QImage OnScreen() const { return window->screen()->grabWindow(window->winId()).toImage(); }
  QImage Painted() const { return window->grab().toImage(); }

  // As at the start of the computer's turn: the window disabled and painted.
  void DisableAndSettle() {
    EnableMainWindow(z, z.ui, false);
    EnableAddPanel(z, z.ui, false);
    QCoreApplication::processEvents();
  }
};

// Run with the word list short and long: a long one shows its scroll bar.
class EnablingForTheSearch : public EnabledLookTest, public ::testing::WithParamInterface<int> {};

TEST_P(EnablingForTheSearch, RepaintsNothingAndChangesNothingShown) {
  std::string words;
  for (int i = 1; i <= GetParam(); ++i) words += "\r\n" + std::to_string(i) + ") word 5";
  z.txtWords = words;
  ShowWindow();
  z.ui.Refresh(View::Words);
  if (GetParam() > 30) {
    bool barShown = false;
    for (auto* box : window->findChildren<QPlainTextEdit*>())
      barShown = barShown || box->verticalScrollBar()->isVisible();
    ASSERT_TRUE(barShown);
  }
  DisableAndSettle();
  const QImage before = OnScreen();
  PaintCounter counter(*window);
  EnableForSearch(z, z.ui);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->isEnabled());
  EXPECT_TRUE(window->Side()->isEnabled());
  EXPECT_EQ(counter.paints, 0) << counter.painted;
  EXPECT_EQ(OnScreen(), before);
  EXPECT_EQ(OnScreen(), Painted());
}

INSTANTIATE_TEST_SUITE_P(WordLists, EnablingForTheSearch, ::testing::Values(0, 60));

// A menu item greys by its own state: disabling it still repaints it.
TEST_F(EnabledLookTest, AMenuItemDisabledItselfIsRepaintedGrey) {
  ShowWindow();
  MenuItem* item = window->Side()->Item(zarvek::MenuItem::lblNewGame);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isVisible());
  const QImage before = OnScreen();
  item->setEnabled(false);
  QCoreApplication::processEvents();
  EXPECT_NE(OnScreen(), before);
  EXPECT_EQ(OnScreen(), Painted());
}

}  // namespace
}  // namespace zarvek::shell
