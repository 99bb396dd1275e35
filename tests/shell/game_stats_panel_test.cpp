// The statistics panel: opened from the pop-up menu, its table in the
// language's texts, and "Reset" that asks before emptying.
#include "shell/panels/game_stats_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/flow/language.h"
#include "core/model/cp1251.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"
#include "support/temp_dir.h"

namespace zarvek::shell {
namespace {

class GameStatsPanelTest : public ::testing::Test {
 protected:
  GameStatsPanelTest() {
    static const Pictures pictures = MakePictures();
    z.FlagPlaySound = false;
    // A file in the test's own temporary folder, so that resetting cannot touch a real player's
    // statistics.
    z.StatsPath = dir.File("stats.txt");
    window = std::make_unique<MainWindow>(z, port, pictures);
    port.Attach(window.get());
    InitEngLanguage(z);
    // One finished one-player game, Ann 120 and Zarvek 80, which creates the two player records;
    // the bonus words are then set directly on the first, Ann's.
    CountGame(z.stats, {1, {"Ann", "Zarvek"}, {120, 80}, {}});
    z.stats.players[0].bonusWords = {{"QUARTZY", 2}, {"JUMBLED", 1}};
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  // Detaches the port while the window is still alive; the members are destroyed after this body.
  ~GameStatsPanelTest() override { port.Attach(nullptr); }

  void OpenFromMenu(const QString& item) {
    for (QAction* action : window->PopUpMenu()->actions()) {
      // Compares with the text in the current language, so the name passed in must match it.
      if (action->text() == item) return action->trigger();
    }
    ADD_FAILURE() << "no item " << item.toStdString();
  }
  // Answers the next question with `button`; returns how many were asked.
  void AnswerQuestions(QMessageBox::StandardButton button) {
    // Each call adds another handler to the same timer, so a test that changes its answer must
    // disconnect the old one first. The timer has to run before the click, because the modal
    // question blocks the test until it is answered.
    QObject::connect(&answer, &QTimer::timeout, [this, button] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++asked;
        box->button(button)->click();
      }
    });
    answer.start(20);
  }

  // Declared first and so destroyed last, after the game whose statistics path lies in it.
  testing::TempDir dir;
  QtPort port;
  Zarvek z{port, 7};
  std::unique_ptr<MainWindow> window;
  QTimer answer;
  int asked = 0;
};

TEST_F(GameStatsPanelTest, OpensFromThePopUpMenuWithEachPlayersFigures) {
  OpenFromMenu(QStringLiteral("Statistics ..."));
  GameStatsPanel* panel = window->Stats();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->windowTitle(), QStringLiteral("Statistics"));
  const QString table = panel->TableText();
  for (const char* text :
       {"One player", "Best move", "Ann", "Zarvek", "120.0", "QUARTZY \u00d72, JUMBLED"}) {
    EXPECT_TRUE(table.contains(QString::fromUtf8(text))) << text;
  }
  // No two-player game was counted, so that heading must be absent.
  EXPECT_FALSE(table.contains(QStringLiteral("Two players")));

  InitRusLanguage(z);
  // The panel is already open with English texts, which must now give way to the Russian ones.
  panel->Sync();
  EXPECT_TRUE(panel->TableText().contains(QString::fromUtf8("Лучший ход")));
  EXPECT_EQ(panel->ResetButton()->text(), QString::fromUtf8("Сбросить"));
}

TEST_F(GameStatsPanelTest, ResetAsksAndEmptiesOnlyOnOk) {
  window->OpenStats();
  GameStatsPanel* panel = window->Stats();
  AnswerQuestions(QMessageBox::Cancel);
  QTest::mouseClick(panel->ResetButton(), Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(z.stats.players.size(), 2u);

  // Otherwise the Cancel handler would still be connected and would answer first.
  answer.disconnect();
  AnswerQuestions(QMessageBox::Ok);
  QTest::mouseClick(panel->ResetButton(), Qt::LeftButton);
  // A running total: one question cancelled, one confirmed.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(z.stats.players.empty());
  EXPECT_EQ(panel->TableText(), QStringLiteral("No finished games yet"));
  EXPECT_FALSE(panel->ResetButton()->isEnabled());
}

}  // namespace
}  // namespace zarvek::shell
