// What a screen reader finds in the window: the accessible tree walked from
// the main window as QAccessible gives it, with the roles, names and values
// of the painted cells, tiles, menu items and message line, and the events
// that announce their changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "core/flow/language.h"
#include "core/model/desk.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/model/view.h"
#include "core/move/chooser.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"
#include "support/temp_dir.h"

namespace zarvek::shell {
namespace {

// One accessibility event, reduced to plain values while it is being delivered. The name has to be
// copied then, because the same object can answer differently later: cell 8,8 is "8,8, empty" when
// focus reaches it and "8,8, C 3 pts., new" once a tile is laid.
struct Heard {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
};

// The first object under `root`, depth first, of `role` whose name passes.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role,
                           const std::function<bool(const QString&)>& name) {
  // A null root gives null, so a lookup below a missing object fails an assertion instead of
  // crashing inside the search.
  if (!root) return nullptr;
  // The root is tested before its children, so a search may return the object it started from.
  if (root->role() == role && name(root->text(QAccessible::Name))) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* found = Find(root->child(i), role, name)) return found;
  }
  return nullptr;
}

// Exact match on the whole name. The reference capture is enough because Find calls the predicate
// only before it returns.
QAccessibleInterface* Named(QAccessibleInterface* root, QAccessible::Role role,
                            const QString& name) {
  return Find(root, role, [&name](const QString& n) { return n == name; });
}

// For names whose tail changes with the game, such as "Letters of Ann: C A T * E E", where a test
// knows only the beginning.
QAccessibleInterface* Starting(QAccessibleInterface* root, QAccessible::Role role,
                               const QString& start) {
  return Find(root, role, [&start](const QString& n) { return n.startsWith(start); });
}

// Gives each test its own game, window and scratch folder. Tests change z directly or through
// keys, then either query the accessible tree or look in events for what was announced meanwhile.
class AccessibilityTest : public ::testing::Test {
 protected:
  AccessibilityTest() {
    // Built when the first test is set up and shared by the later ones, while everything else is
    // made afresh.
    static const Pictures pictures = MakePictures();
    z.FlagPlaySound = false;
    {
      // The inner scope closes the stream, so the one-word dictionary is on disk before the game
      // is given its path.
      std::ofstream out(dir.File("dict.txt"), std::ios::binary);
      out << "\"cat\"\r\n";
    }
    window = std::make_unique<MainWindow>(z, port, pictures);
    port.Attach(window.get());
    InitEngLanguage(z);
    z.DictPath = dir.File("dict.txt");
    ClearDesk(z);
    InitFrmSelectLetter(z);
    UpdateToolTipText(z, z, z, z.ui);
    z.captions[Caption::player1] = "Ann";
    z.captions[Caption::player2] = "Bob";
    window->show();
    window->Refresh(View::All);
    // Listening starts after the window is shown and refreshed, so this listener records what the
    // test itself causes.
    window->News().Listen([this](QAccessibleEvent& event) {
      QAccessibleInterface* iface = event.accessibleInterface();
      events.push_back({event.type(), iface->role(), iface->text(QAccessible::Name)});
    });
  }
  // This body runs before the members are destroyed. The port outlives the window, so it must let
  // go of the pointer first.
  ~AccessibilityTest() override { port.Attach(nullptr); }

  // Qt's accessibility cache owns the returned interface; callers must not delete it.
  QAccessibleInterface* Root() { return QAccessible::queryAccessibleInterface(window.get()); }
  QAccessibleInterface* Desk() {
    // Found by role alone, since the table's name depends on the language.
    return Find(Root(), QAccessible::Table, [](const QString&) { return true; });
  }
  // Relies on the table listing its children in CellIndex order.
  QAccessibleInterface* Cell(int x, int y) { return Desk()->child(CellIndex(x, y)); }

  // Needs one character for each slot. Slots count from 1 and the string from 0, so "CAT*OEE" puts
  // C in slot 1 and the last E in slot 7; a string of five characters or fewer makes substr throw.
  void GiveHand(const std::string& letters) {
    for (int s = 1; s <= kHandSlots; ++s) {
      const std::string letter = letters.substr(s - 1, 1);
      z.letter1[s] = HandSlot{letter, ValueOfLetter(z, letter, false), true, false};
    }
    Disbl_EnablPlayer(z, 1, true);
    window->Refresh(View::Hands);
  }
  // Searches everything heard since set-up, so it proves that an event came, not when or in what
  // order. The name is compared as it stood at delivery.
  bool WasHeard(QAccessible::Event type, QAccessible::Role role, const QString& name) const {
    for (const Heard& h : events) {
      if (h.type == type && h.role == role && h.name == name) return true;
    }
    return false;
  }

  // The order matters: z is built on port and the window on both. Destruction runs in reverse, so
  // the window goes while the game and port still exist.
  testing::TempDir dir;
  QtPort port;
  Zarvek z{port, 7};
  std::unique_ptr<MainWindow> window;
  std::vector<Heard> events;
};

TEST_F(AccessibilityTest, TheWindowAndItsBoardAreNamed) {
  ASSERT_NE(Root(), nullptr);
  EXPECT_EQ(Root()->role(), QAccessible::Window);
  ASSERT_NE(Desk(), nullptr);
  EXPECT_EQ(Desk()->text(QAccessible::Name), "Board");
  EXPECT_EQ(Desk()->childCount(), kCells);
  EXPECT_EQ(Desk()->indexOfChild(Cell(8, 8)), CellIndex(8, 8));
  EXPECT_EQ(Cell(8, 8)->parent(), Desk());
  // Column and row differ here on purpose: a hit test that swapped them would still pass on 8,8
  // but not on 2,1.
  const QRect cell = Cell(2, 1)->rect();
  EXPECT_EQ(Desk()->childAt(cell.center().x(), cell.center().y()), Cell(2, 1));
}

TEST_F(AccessibilityTest, CellsSayCoordinatesPremiumLetterAndPoints) {
  struct Case {
    int x, y;
    std::string caption;
    Rgb colour;
    QString name;
    QString value;
    QString premium;
  };
  const Case cases[] = {
      {1, 1, "", kWhite, "1,1, empty, Word x 3", "", "Word x 3"},
      {2, 1, "", kWhite, "2,1, empty", "", ""},
      {4, 1, "", kWhite, "4,1, empty, Letter x 2", "", "Letter x 2"},
      // A covered square keeps its kind, but no longer offers it.
      {2, 2, "Q", kWhite, "2,2, Q 10 pts.", "Q", "Word x 2"},
      {8, 8, "C", kCyan, "8,8, C 3 pts., new", "C", ""},
  };
  for (const Case& c : cases) {
    // Qualified because the fixture's Cell method hides the type of that name.
    zarvek::Cell& cell = z.Label1[CellIndex(c.x, c.y)];
    cell.caption = c.caption;
    cell.foreColor = c.colour;
  }
  UpdateToolTipText(z, z, z, z.ui);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    QAccessibleInterface* cell = Cell(c.x, c.y);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), c.name);
    EXPECT_EQ(cell->text(QAccessible::Value), c.value);
    EXPECT_EQ(cell->text(QAccessible::Description), c.premium);
  }
}

// The name keeps the star, its letter and its zero points, while the value is only the letter.
// Nothing is refreshed in between, so both must be worked out from the game when asked.
TEST_F(AccessibilityTest, AStarSaysTheLetterItStandsFor) {
  z.Label1[CellIndex(7, 8)].caption = "*";
  z.ArrOfStarValues[0] = "E";
  // The cell index is stored as text, at the same position as the star's letter in
  // ArrOfStarValues.
  z.ArrOfStarCoordinates[0] = std::to_string(CellIndex(7, 8));
  EXPECT_EQ(Cell(7, 8)->text(QAccessible::Name), "7,8, * = E 0 pts.");
  EXPECT_EQ(Cell(7, 8)->text(QAccessible::Value), "E");
}

TEST_F(AccessibilityTest, BothHandsNameTheirTilesAndEmptySlots) {
  GiveHand("CAT*OEE");
  // Empties the slot of the O. The list's name skips it, but the list keeps seven children, and
  // child 4, counted from 0, reads "empty slot".
  z.letter1[5] = HandSlot{};
  QAccessibleInterface* hand = Starting(Root(), QAccessible::List, "Letters of Ann");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->text(QAccessible::Name), "Letters of Ann: C A T * E E");
  ASSERT_EQ(hand->childCount(), kHandSlots);
  const QString tiles[] = {"C 3 pts.",   "A 1 pts.", "T 1 pts.", "star",
                           "empty slot", "E 1 pts.", "E 1 pts."};
  for (int s = 0; s < kHandSlots; ++s) {
    EXPECT_EQ(hand->child(s)->role(), QAccessible::ListItem);
    EXPECT_EQ(hand->child(s)->text(QAccessible::Name), tiles[s]);
  }
  EXPECT_NE(Starting(Root(), QAccessible::List, "Letters of Bob: "), nullptr);
}

TEST_F(AccessibilityTest, MenuItemsHaveCaptionEnabledStateAndPress) {
  QAccessibleInterface* people = Named(Root(), QAccessible::MenuItem, "Two players");
  ASSERT_NE(people, nullptr);
  EXPECT_FALSE(people->state().disabled);
  QAccessibleInterface* demo = Named(Root(), QAccessible::MenuItem, "Demo mode");
  ASSERT_NE(demo, nullptr);
  // The interface was fetched before this change, so its state must follow the game and not be a
  // copy.
  EnbDisMnu(z, zarvek::MenuItem::lblDemo, false);
  EXPECT_TRUE(demo->state().disabled);
  EXPECT_TRUE(demo->actionInterface()->actionNames().isEmpty());
  ASSERT_NE(people->actionInterface(), nullptr);
  ASSERT_TRUE(
      people->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  people->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The press runs after the screen reader's call has returned.
  EXPECT_EQ(z.FlagGameMode, GameMode::None);
  QCoreApplication::processEvents();
  EXPECT_EQ(z.FlagGameMode, GameMode::TwoPlayers);
}

TEST_F(AccessibilityTest, TheMessageLineIsAStatusBarWhoseChangesAreAnnounced) {
  // No refresh or event processing follows, so the change must be announced before ShowMessage
  // returns.
  ShowMessage(z, "Your move, Ann", kCyan);
  QAccessibleInterface* line =
      Find(Root(), QAccessible::StatusBar, [](const QString&) { return true; });
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(QAccessible::Name), "Your move, Ann");
  EXPECT_TRUE(WasHeard(QAccessible::NameChanged, QAccessible::StatusBar, "Your move, Ann"));
}

TEST_F(AccessibilityTest, FocusFollowsTheFrameAndTheMenuHighlight) {
  QTest::keyClick(window.get(), Qt::Key_Down);
  EXPECT_TRUE(WasHeard(QAccessible::Focus, QAccessible::MenuItem, "One player"));
  // The first Down reached "One player"; this one moves on to "Two players", which Return then
  // starts.
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Return);
  ASSERT_EQ(z.FlagGameMode, GameMode::TwoPlayers);
  GiveHand("CATXOEE");
  // The first arrow key in the new game is expected to announce the frame on 8,8, not on a
  // neighbour.
  QTest::keyClick(window.get(), Qt::Key_Left);
  EXPECT_TRUE(WasHeard(QAccessible::Focus, QAccessible::Cell, "8,8, empty"));
  EXPECT_EQ(Desk()->focusChild(), Cell(8, 8));
  EXPECT_TRUE(Cell(8, 8)->state().focused);
  // One key has three audible effects: the cell is renamed, the frame moves on to 9,8, and the
  // hand loses its C, going from C A T X O E E to A T X O E E.
  QTest::keyClicks(window.get(), "c");
  EXPECT_TRUE(WasHeard(QAccessible::Focus, QAccessible::Cell, "9,8, empty"));
  EXPECT_TRUE(WasHeard(QAccessible::NameChanged, QAccessible::Cell, "8,8, C 3 pts., new"));
  EXPECT_TRUE(WasHeard(QAccessible::NameChanged, QAccessible::List, "Letters of Ann: A T X O E E"));
  EXPECT_FALSE(Cell(8, 8)->state().focused);
}

TEST_F(AccessibilityTest, AnAcceptedWordIsHeardInTheMoveListAndTheScore) {
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Return);
  GiveHand("CATXOEE");
  QTest::keyClicks(window.get(), "cat");
  QTest::keyClick(window.get(), Qt::Key_Return);
  QTest::keyClick(window.get(), Qt::Key_Return);
  // C 3, A 1 and T 1 make 5, with no premium added. The word passes because the fixture's
  // dictionary holds it.
  ASSERT_EQ(z.ScorePlayer1, 5);
  EXPECT_NE(Named(Root(), QAccessible::EditableText, "Moves: 1) cat 5"), nullptr);
  QAccessibleInterface* score = Starting(Root(), QAccessible::StaticText, "Ann ");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->text(QAccessible::Value), "5");
  EXPECT_TRUE(score->text(QAccessible::Name).startsWith("Ann 5 pts."));
}

TEST_F(AccessibilityTest, TheChooserAndTheHeapStatisticsNameTheirLetters) {
  // Closed, its letters cannot be pressed.
  QAccessibleInterface* closed = Named(Root(), QAccessible::Button, "C");
  // The letters of a closed chooser stay in the tree, marked invisible and offering no action.
  ASSERT_NE(closed, nullptr);
  EXPECT_TRUE(closed->state().invisible);
  EXPECT_TRUE(closed->actionInterface()->actionNames().isEmpty());
  OpenSelectLetter(z.frmSelectLetter, z.screen());
  QAccessibleInterface* chooser = Starting(Root(), QAccessible::Pane, "Choose the letter");
  ASSERT_NE(chooser, nullptr);
  QAccessibleInterface* c = Named(chooser, QAccessible::Button, "C");
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->state().invisible);
  EXPECT_TRUE(
      c->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The highlight uses the same numbering as the pane's children, so a child index can be stored
  // directly; the refresh then announces the focus.
  z.chooserHighlight = chooser->indexOfChild(c);
  window->Refresh(View::Console);
  EXPECT_TRUE(WasHeard(QAccessible::Focus, QAccessible::Button, "C"));

  ShowFrmStatistic(z, z.screen());
  QAccessibleInterface* heap = Named(Root(), QAccessible::Pane, "Letters in the heap");
  ASSERT_NE(heap, nullptr);
  // Child 1 is A, as is entry 1 of the heap. The count is read from the game, so the test does not
  // depend on how many are left.
  const int left = z.HeapEng[1];
  EXPECT_EQ(heap->child(1)->text(QAccessible::Name), QStringLiteral("A In heap - %1").arg(left));
  EXPECT_FALSE(heap->child(1)->state().invisible);
  // The English alphabet leaves the last labels empty: they say nothing.
  EXPECT_TRUE(heap->child(30)->state().invisible);
}

TEST_F(AccessibilityTest, RussianTextsNameTheCellsAndTiles) {
  InitRusLanguage(z);
  // Repeated after the language switch, because the fixture ran it with the English texts.
  UpdateToolTipText(z, z, z, z.ui);
  EXPECT_EQ(Desk()->text(QAccessible::Name), QString::fromUtf8(u8"Поле"));
  EXPECT_EQ(Cell(1, 1)->text(QAccessible::Name), QString::fromUtf8(u8"1,1, пусто, Слово х 3"));
  // The single byte C0 is the Cyrillic А in Windows-1251; the accessible name must give it back as
  // Unicode.
  z.letter1[1] = HandSlot{"\xC0", ValueOfLetter(z, "\xC0", false), true, false};
  QAccessibleInterface* hand =
      Starting(Root(), QAccessible::List, QString::fromUtf8(u8"Буквы игрока "));
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->child(0)->text(QAccessible::Name), QString::fromUtf8(u8"А 1 очк."));
}

}  // namespace
}  // namespace zarvek::shell
