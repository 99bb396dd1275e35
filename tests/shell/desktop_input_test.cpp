// Mouse paths that a window manager would break: presses that must not start
// a window move, the help panel's Back, hiding without a notification area,
// and drops whose payload the program did not make.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/flow/language.h"
#include "core/flow/turns.h"
#include "core/model/desk.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/board/desk_view.h"
#include "shell/board/drag.h"
#include "shell/board/layout.h"
#include "shell/board/strip_view.h"
#include "shell/panels/menu_item.h"
#include "shell/panels/side_panel.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"

namespace zarvek::shell {
namespace {

// Cells are numbered row by row, 15 to a row, so row 7, column 7 (both counted from 0) gives 112,
// the middle of the cells 0 to 224.
constexpr int kCentre = 7 * 15 + 7;

class DesktopInputTest : public ::testing::Test {
 protected:
  // The pictures are made once and shared by all the tests, as they outlive each window. The port
  // is attached before the language and the desk are set up, so what those calls send through it
  // can reach the window. The window must be exposed before a test sends it mouse events.
  DesktopInputTest() {
    static const Pictures pictures = MakePictures();
    z.FlagPlaySound = false;
    window = std::make_unique<MainWindow>(z, port, pictures);
    port.Attach(window.get());
    InitEngLanguage(z);
    ClearDesk(z);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    desk = window->findChild<DeskView*>();
  }
  // This body runs before the members are destroyed, so the port lets go of the window while the
  // window still exists.
  ~DesktopInputTest() override { port.Attach(nullptr); }

  QPoint CellCentre(int index) const { return desk->ShownCellRect(index).center(); }

  // Two players, player 1's first letter laid on the centre.
  void LayOnCentre() {
    // An ASSERT that fails in here ends only this helper, not the test that called it.
    lblPeople_Click(z);
    // Copied before the move, because laying the tile takes the letter out of slot 1 of the hand.
    const std::string letter = z.letter1[1].letter;
    ASSERT_TRUE(Lay(z, kCentre, DragSource::FromHand(1, 1)));
    ASSERT_EQ(z.Label1[kCentre].caption, letter);
  }

  // The order matters: z is built on the port and the window on both, and destruction runs the
  // other way, so the window goes first.
  QtPort port;
  Zarvek z{port, 7};
  std::unique_ptr<MainWindow> window;
  DeskView* desk = nullptr;
};

TEST_F(DesktopInputTest, WindowMovesOnlyOnceThePointerTravelledTheDragDistance) {
  // Cell 0 holds no tile, so a press there may become a window move.
  const QPoint from = CellCentre(0);
  const QPoint start = window->pos();
  QTest::mousePress(desk, Qt::LeftButton, {}, from);
  EXPECT_TRUE(window->WindowMovePending());
  QTest::mouseMove(desk, from + QPoint(2, 0));
  EXPECT_TRUE(window->WindowMovePending());
  EXPECT_EQ(window->pos(), start);
  // Where startDragDistance() is 10, this is 15: the 2-pixel move stays below the distance and the
  // 15-pixel move passes it, which ends the pending state. The position is compared only after one
  // more move, 10 pixels further.
  const int far = QApplication::startDragDistance() + 5;
  QTest::mouseMove(desk, from + QPoint(far, 0));
  EXPECT_FALSE(window->WindowMovePending());
  QTest::mouseMove(desk, from + QPoint(far + 10, 0));
  EXPECT_NE(window->pos(), start);
  QTest::mouseRelease(desk, Qt::LeftButton, {}, from + QPoint(far + 10, 0));
  // A plain click leaves nothing pending behind it.
  QTest::mouseClick(desk, Qt::LeftButton, {}, CellCentre(1));
  EXPECT_FALSE(window->WindowMovePending());
}

TEST_F(DesktopInputTest, DoubleClickOnAnEmptyCellTakesTheMoveBack) {
  LayOnCentre();
  QTest::mouseDClick(desk, Qt::LeftButton, {}, CellCentre(0));
  // The one laid letter is gone from the desk and back in slot 1 of the hand, and the presses
  // within the double click leave no window move waiting.
  EXPECT_EQ(z.LettersOnDesk, 0);
  EXPECT_TRUE(z.Label1[kCentre].caption.empty());
  EXPECT_FALSE(z.letter1[1].letter.empty());
  EXPECT_FALSE(window->WindowMovePending());
}

TEST_F(DesktopInputTest, BackClosesTheHelpPanelEveryTime) {
  MenuItem* back = window->Side()->Item(zarvek::MenuItem::lblBackHelp);
  ASSERT_NE(back, nullptr);
  // Several rounds, so that a state left behind by one closing would show up in the next.
  for (int round = 0; round < 3; ++round) {
    lblHelp_Click(z, z.screen());
    ASSERT_TRUE(HelpPanelShown(z));
    QTest::mousePress(back, Qt::LeftButton, {}, QPoint(20, 9));
    // Checked while the button is still down: a window move started by this press could take the
    // release that Back needs.
    EXPECT_FALSE(window->WindowMovePending()) << round;
    QTest::mouseRelease(back, Qt::LeftButton, {}, QPoint(20, 9));
    EXPECT_FALSE(HelpPanelShown(z)) << round;
  }
}

TEST_F(DesktopInputTest, HideWindowWithoutTrayKeepsTheWindowReachable) {
  QAction* hide = nullptr;
  QAction* show = nullptr;
  // The items are found by their English texts, which the fixture's InitEngLanguage sets.
  for (QAction* action : window->PopUpMenu()->actions()) {
    if (action->text() == QStringLiteral("Hide window")) hide = action;
    if (action->text() == QStringLiteral("Show window")) show = action;
  }
  ASSERT_NE(hide, nullptr);
  ASSERT_NE(show, nullptr);
  hide->trigger();
  // No notification area here: minimised, not hidden.
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isMinimized());
  show->trigger();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isMinimized());
}

// While the game takes no input (the computer lays its word), Escape and a
// click on "Exit this game" are kept; the question comes once the window is
// back at rest, and only once.
TEST_F(DesktopInputTest, LeaveAskedWhileTheWindowRefusedInputIsAskedOnceAtRest) {
  lblPeople_Click(z);
  MenuItem* exit = window->Side()->Item(zarvek::MenuItem::lblExitGame);
  ASSERT_NE(exit, nullptr);
  int asked = 0;
  QTimer answer;  // cancels every question it finds
  // A modal question runs its own event loop and holds up the test's code, so it has to be
  // answered from a timer that is already running. Closing the box counts as cancelling.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      ++asked;
      box->close();
    }
  });
  answer.start(20);
  EnableMainWindow(z, z.ui, false);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(z.ExitRequested);
  QTest::mouseClick(exit, Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_EQ(asked, 0);
  EnableMainWindow(z, z.ui, true);
  // About 15 ticks of the 20 ms timer: enough to close the question and to count a second one,
  // should the two requests above lead to two.
  QTest::qWait(300);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(z.ExitRequested);
  // The side panel alone refusing the click keeps it too.
  EnableAddPanel(z, z.ui, false);
  QTest::mouseClick(exit, Qt::LeftButton, {}, QPoint(20, 9));
  EXPECT_TRUE(z.ExitRequested);
  EnableAddPanel(z, z.ui, true);
  QTest::qWait(300);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(z.FlagGameMode, GameMode::TwoPlayers);  // cancelled: the game goes on
}

// The cases fix the ranges. A payload starting with 1 names a hand: player 1 or 2, slot 1 to 7,
// then 0. One starting with 2 names a desk cell: two zeros, then 0 to 224. The numbers a kind does
// not use must be 0, so "1 1 3 7" and "2 1 0 5" are refused.
TEST(TilePayload, OnlyFourNumbersNamingAnExistingTileAreRead) {
  struct Case {
    const char* payload;
    bool read;
  };
  const Case cases[] = {
      {"1 1 3 0", true},
      {"1 2 7 0", true},
      {"2 0 0 0", true},
      {"2 0 0 224", true},
      {"2 0 0 5000000", false},
      {"2 0 0 225", false},
      {"2 0 0 -1", false},
      {"1 3 1 0", false},
      {"1 1 0 0", false},
      {"1 1 8 0", false},
      {"1 0 1 0", false},
      {"0 0 0 0", false},
      {"3 1 1 0", false},
      {"1 1 3", false},
      {"1 1 3 0 0", false},
      {"1 x 3 0", false},
      {"", false},
      {"1 1 3 7", false},
      {"2 1 0 5", false},
  };
  for (const Case& c : cases) {
    QMimeData data;
    data.setData(QStringLiteral("application/x-zarvek-tile"), QByteArray(c.payload));
    EXPECT_EQ(DragSourceOf(&data).has_value(), c.read) << c.payload;
  }
  // The same numbers as plain text are refused: the MIME type has to match as well.
  QMimeData text;
  text.setText(QStringLiteral("1 1 3 0"));
  EXPECT_FALSE(DragSourceOf(&text).has_value());
}

// A drop that another program offers, however well formed, changes nothing.
TEST_F(DesktopInputTest, DropFromAnotherProgramChangesNothing) {
  lblPeople_Click(z);
  // The slot that "1 1 3 0" names, so a drop wrongly accepted would change it.
  const std::string hand = z.letter1[3].letter;
  for (const char* payload : {"1 1 3 0", "2 0 0 5000000", "garbage"}) {
    QMimeData data;
    data.setData(QStringLiteral("application/x-zarvek-tile"), QByteArray(payload));
    const QPoint at = CellCentre(kCentre);
    // The events are sent by hand with no drag running in this program, as for a drop from
    // outside.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(desk, &enter);
    EXPECT_FALSE(enter.isAccepted()) << payload;
    // Sent although the enter event was refused, so the drop handler has to refuse by itself.
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(desk, &drop);
    EXPECT_TRUE(z.Label1[kCentre].caption.empty()) << payload;
    EXPECT_EQ(z.letter1[3].letter, hand) << payload;
    QDropEvent onHand(layout::TileRect(2, 1).center(), Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window->Strip(), &onHand);
    EXPECT_EQ(z.letter1[3].letter, hand) << payload;
  }
  EXPECT_EQ(z.LettersOnDesk, 0);
}

}  // namespace
}  // namespace zarvek::shell
