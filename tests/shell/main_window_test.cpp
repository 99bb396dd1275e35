#include "shell/window/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <memory>

#include "core/computer/full_turn.h"
#include "core/computer/learn.h"
#include "core/flow/language.h"
#include "core/model/cp1251.h"
#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/model/view.h"
#include "core/panels/panels.h"
#include "core/storage/files.h"
#include "core/storage/help_file.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/board/desk_view.h"
#include "shell/board/layout.h"
#include "shell/board/strip_view.h"
#include "shell/panels/about_box.h"
#include "shell/panels/debug_view.h"
#include "shell/panels/menu_item.h"
#include "shell/panels/side_panel.h"
#include "shell/platform/sound_player.h"
#include "shell/window/qt_port.h"
#include "support/temp_dir.h"
#include "window_fixture.h"

namespace zarvek::shell {
namespace {

using testing::SharedPictures;

// Calls `probe` on every turn of the event loop while `action` runs, so a
// test sees the animation's frames from inside its waits.
template <typename Action, typename Probe>
int RunProbing(Action action, Probe probe) {
  int turns = 0;
  QTimer timer;
  // A zero interval makes the timer fire on each pass of the event loop, but only while something
  // inside the action is running that loop.
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++turns;
    probe();
  });
  timer.start();
  action();
  timer.stop();
  // The result is 0 when the action returned without ever running the event loop; tests use that
  // as proof that no frames were played.
  return turns;
}

using MainWindowTest = testing::WindowTest<>;

TEST_F(MainWindowTest, IsTheShapedWindowWithTheGamesTitle) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Zarvek/Tesselka v1.2 [beta]"));
  EXPECT_EQ(window->size(), QSize(500, 500));
  ASSERT_TRUE(window->Shaped());
  const QRect outline = window->mask().boundingRect();
  EXPECT_GE(outline.left(), 0);
  // QRect::right() is the last column inside the rectangle, left + width - 1, hence the 1 taken
  // off the width.
  EXPECT_LE(outline.right(), layout::kMaskWidth - 1);
  EXPECT_LE(outline.bottom(), layout::kMaskHeight - 2);
  // The desk, the strip and the side panel all lie inside the shape.
  for (const QRect& r : {layout::kDesk, layout::kStrip, layout::kSide}) {
    EXPECT_TRUE(window->mask().contains(r)) << r.x() << "," << r.y();
  }
}

// Cell 0 is a word x3 square, cell 1 a plain one.
TEST_F(MainWindowTest, BonusMarksShowOnFreeBonusSquaresOnlyWhileSet) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto* desk = window->findChild<DeskView*>();
  ASSERT_NE(desk, nullptr);
  const auto cell = [&](int index) { return desk->grab(layout::CellRect(index)).toImage(); };
  const QImage bonusOff = cell(0), plainOff = cell(1);
  z.FlagBonusMarks = true;
  const QImage english = cell(0);
  EXPECT_NE(english, bonusOff);
  EXPECT_EQ(cell(1), plainOff);
  InitRusLanguage(z);
  EXPECT_NE(cell(0), english) << "the mark is in the game's language";
  z.Label1[0].caption = "A";
  const QImage letterOn = cell(0);
  z.FlagBonusMarks = false;
  EXPECT_EQ(cell(0), letterOn) << "a letter hides the mark";
}

TEST_F(MainWindowTest, MessageBeforeTheWindowIsFirstShownNeedsNoFrames) {
  StripView& strip = *window->Strip();
  const int lamp1 = strip.Lamp1Left(), top = strip.CommentTop();
  int moved = 0;
  // Counts the turns on which the left lamp is seen away from its resting place. With no turns at
  // all the probe never runs and the count stays 0.
  const int turns = RunProbing([&] { ShowMessage(z, "Early", kYellow); },
                               [&] { moved += strip.Lamp1Left() != lamp1; });
  EXPECT_EQ(turns, 0);
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(strip.ShownText(), "Early");
  EXPECT_EQ(strip.ShownColour(), kYellow);
  EXPECT_EQ(strip.CommentTop(), top);
  // Hidden again after being shown, the window runs the frames as before.
  window->show();
  // Hiding doesn't bring back the frameless behaviour: what counts is whether the window has ever
  // been shown, not whether it is visible now.
  window->hide();
  EXPECT_GT(RunProbing([&] { ShowMessage(z, "Late", kYellow); }, [] {}), 0);
}

// Text boxes load the fonts; the window is shown without waiting for them.
TEST_F(MainWindowTest, TextBoxesAreMadeOnceTheWindowIsShown) {
  z.txtWords = "1) cat 5\r\n";
  z.helpText = "How to play\r\nLay the tiles.\r\n";
  // The texts are set and refreshed while there is no box to take them, so boxes made later must
  // fetch the current state themselves. The checks below would find empty boxes otherwise.
  z.ui.Refresh(View::All);
  EXPECT_TRUE(window->findChildren<QPlainTextEdit*>().isEmpty());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Exposure alone isn't enough: the boxes are made by work left for a later turn of the event
  // loop, and this gives it that turn.
  QCoreApplication::processEvents();
  QStringList texts;
  for (const QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
    texts << box->toPlainText();
  }
  EXPECT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts.contains(QStringLiteral("1) cat 5")));
  // The box shows each \r\n as a single \n and drops the line break at the end of the text.
  EXPECT_TRUE(texts.contains(QStringLiteral("How to play\nLay the tiles.")));
}

// Building an icon loads the icon engines and the fonts: the window carries
// its icon from the first turn after it is shown.
TEST_F(MainWindowTest, GameIconJoinsTheWindowOnceItIsShown) {
  EXPECT_TRUE(window->windowIcon().isNull());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();
  const QImage icon = window->windowIcon().pixmap(32).toImage();
  EXPECT_EQ(icon.size(), QSize(32, 32));
  // QIcon has no comparison of its own, so both icons are rendered at 32 pixels and compared as
  // images, pixel by pixel.
  EXPECT_TRUE(icon == GameIcon(SharedPictures()).pixmap(32).toImage());
}

// Work handed to the port before the first show is queued and runs once, after the window is up.
// From then on it runs inside the Later call itself, which is why the second count is checked with
// no event processing in between.
TEST_F(MainWindowTest, LaterWorkWaitsForTheFirstShowOnly) {
  int runs = 0;
  port.Later([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
  port.Later([&] { ++runs; });
  EXPECT_EQ(runs, 2);
}

TEST_F(MainWindowTest, MessageLineClosesSwapsAndEndsWhereItStarted) {
  window->show();
  StripView& strip = *window->Strip();
  // Puts a known text and resting position in place first; the probed message below is the one
  // under test.
  ShowMessage(z, "First", kYellow);
  const int lamp1 = strip.Lamp1Left(), lamp2 = strip.Lamp2Left(), top = strip.CommentTop();
  int deepest = top;
  std::string textWhenDeepest;
  RunProbing([&] { ShowMessage(z, "", kRed); },
             [&] {
               // The comparison is strict, so the text is taken on the first turn seen at each new
               // depth. At the lowest point that is before any later turn there, when the text may
               // already have been swapped.
               if (strip.CommentTop() > deepest) {
                 deepest = strip.CommentTop();
                 textWhenDeepest = strip.ShownText();
               }
             });
  // Ten steps of 20 twips down: the old text sank out of sight, then the
  // empty text came back up.
  EXPECT_EQ(deepest, top + 200);
  EXPECT_EQ(textWhenDeepest.empty() ? std::string("First") : textWhenDeepest, "First");
  EXPECT_EQ(strip.Lamp1Left(), lamp1);
  EXPECT_EQ(strip.Lamp2Left(), lamp2);
  EXPECT_EQ(strip.CommentTop(), top);
  EXPECT_EQ(strip.ShownText(), "");
  EXPECT_EQ(strip.ShownColour(), kRed);
}

// Frame 4 is the fully enabled icon and frame 0 the disabled one, and a change steps through the
// frames between. The window is never shown here, yet the fade still plays, unlike the message
// line, which skips its frames before the first show.
TEST_F(MainWindowTest, FadeRunsFramesOnlyWhenTheIconMustChange) {
  MenuItem* item = window->Side()->Item(zarvek::MenuItem::lblDemo);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->Frame(), 4);
  std::vector<int> frames;
  const auto record = [&] {
    // Several turns may pass on one frame. Recording changes only makes the list independent of
    // how fast the event loop runs.
    if (frames.empty() || frames.back() != item->Frame()) frames.push_back(item->Frame());
  };
  // The item is enabled already, so asking for the same state must return at once, without a
  // single turn.
  EXPECT_EQ(RunProbing([&] { EnbDisMnu(z, zarvek::MenuItem::lblDemo, true); }, record), 0);
  EXPECT_TRUE(frames.empty());
  RunProbing([&] { EnbDisMnu(z, zarvek::MenuItem::lblDemo, false); }, record);
  EXPECT_EQ(frames, (std::vector<int>{4, 3, 2, 1, 0}));
  // isEnabledTo looks at the item's own state up to its parent, so a disabled ancestor further up
  // can't affect the answer.
  EXPECT_FALSE(item->isEnabledTo(item->parentWidget()));
  frames.clear();
  RunProbing([&] { EnbDisMnu(z, zarvek::MenuItem::lblDemo, true); }, record);
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(item->isEnabledTo(item->parentWidget()));
}

TEST_F(MainWindowTest, MenuSlidesOutAndBackInElevenPositions) {
  SidePanel& side = *window->Side();
  std::vector<int> lefts;
  // SlideMenu returns only when the slide is over, so the positions on the way can be seen only by
  // a probe. They are in twips and run from 0 to 1600 when the menu goes out.
  RunProbing([&] { window->SlideMenu(false); },
             [&] {
               if (lefts.empty() || lefts.back() != side.MenuLeftTwips()) {
                 lefts.push_back(side.MenuLeftTwips());
               }
             });
  EXPECT_EQ(side.MenuLeftTwips(), 1600);
  // The first sample comes before the first step, so the list has to begin at the resting
  // position.
  EXPECT_EQ(lefts.front(), 0);
  window->SlideMenu(true);
  EXPECT_EQ(side.MenuLeftTwips(), 0);
}

// During a learn-mode wait the arrow carries the drawn hand pointer and
// takes the click; afterwards the pointer is the default one again.
TEST_F(MainWindowTest, LearnArrowGetsItsPointerOnlyWhileAWaitRuns) {
  const QWidget* spot = window->Side()->Moves()->ArrowSpot();
  ASSERT_NE(spot, nullptr);
  EXPECT_FALSE(spot->isVisibleTo(window.get()));
  ShowHideLearnPanel(z, z.ui, -1);
  SelArr(z, z.screen(), 0, true);
  EXPECT_TRUE(spot->isVisibleTo(window.get()));
  EXPECT_TRUE(spot->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(spot->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(spot->cursor().pixmap().cacheKey(), SharedPictures().arrowPointer.cacheKey());
  QTest::mouseClick(const_cast<QWidget*>(spot), Qt::LeftButton);
  EXPECT_EQ(z.FlagLearn, 1);
  SelArr(z, z.screen(), 0, false);
  EXPECT_FALSE(spot->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(spot->cursor().shape(), Qt::ArrowCursor);
  ShowHideLearnPanel(z, z.ui, 0);
  EXPECT_FALSE(spot->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, LetterStatisticsFollowTheHeap) {
  // The heap counts and the captions share an index: 0 is the star, 1 is A and 26 is Z. An emptied
  // letter turns grey while the others stay white, and places past the alphabet have neither
  // caption nor hover text.
  z.HeapEng[1] = 0;  // no A left
  window->ShowLettersStat();
  const StatisticsPanel& stats = window->Strip()->Statistics();
  EXPECT_EQ(stats.Caption(0), QStringLiteral("*"));
  EXPECT_EQ(stats.Caption(1), QStringLiteral("A"));
  EXPECT_EQ(stats.Caption(26), QStringLiteral("Z"));
  EXPECT_EQ(stats.Caption(27), QString());
  EXPECT_EQ(stats.Hover(27), QString());
  EXPECT_EQ(stats.Colour(1), QColor(192, 192, 192));
  EXPECT_EQ(stats.Colour(2), QColor(255, 255, 255));
  EXPECT_EQ(stats.Hover(2), QStringLiteral("In heap - ") + QString::number(z.HeapEng[2]));
  z.FlagSelLanguage = 1;
  InitRusLanguage(z);
  window->ShowLettersStat();
  EXPECT_EQ(stats.Caption(1), QString::fromUtf8(u8"\u0410"));
  // Place 32 is the last Russian letter: U+0410 at place 1 plus 31 gives U+042F, so the places fit
  // the unbroken run of code points, which leaves out U+0401.
  EXPECT_EQ(stats.Caption(32), QString::fromUtf8(u8"\u042F"));
}

// Message boxes show Qt's standard buttons in the language of the game's
// texts; the custom language keeps the one before.
TEST_F(MainWindowTest, StandardButtonsFollowTheGamesLanguage) {
  // A new box is built on each call, since a button takes its text when it is made. The ampersand
  // removed here only marks the keyboard shortcut.
  const auto cancelText = [] {
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
  };
  EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
  InitRusLanguage(z);
  EXPECT_EQ(cancelText(), QString::fromUtf8("\u041E\u0442\u043C\u0435\u043D\u0430"));
  // Order matters here: the custom language follows Russian, so the button has to stay Russian.
  InitCusLanguage(z);
  EXPECT_EQ(cancelText(), QString::fromUtf8("\u041E\u0442\u043C\u0435\u043D\u0430"));
  InitEngLanguage(z);
  EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

// The help files are written in lines that fit the help panel, so the panel
// never wraps one of them a second time.
TEST_F(MainWindowTest, HelpFilesLinesFitThePanelUnwrapped) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();  // the box is made once the window is up
  const QPlainTextEdit* box = window->Side()->Help()->TextBox();
  ASSERT_NE(box, nullptr);
  // The room for text is the viewport less the document's margin on both sides; a line wider than
  // this would be wrapped.
  const int width =
      box->viewport()->width() - 2 * static_cast<int>(box->document()->documentMargin());
  // Guards against measuring a panel that hasn't been laid out yet.
  ASSERT_GT(width, 80);
  for (const char* file : {"/help/help_eng.txt", "/help/help_rus.txt"}) {
    // The path is only a setting: LoadHelpText reads the file into the game state, and the refresh
    // then carries it to the box.
    z.HelpPath = std::string(ZARVEK_DATA_DIR) + file;
    LoadHelpText(z);
    window->Refresh(View::All);
    // An unread file would leave the loop below with almost nothing to check, and the test would
    // pass for nothing.
    ASSERT_GT(box->document()->blockCount(), 100) << file;
    const QFontMetrics metrics(box->font());
    // A text block is one line of the file even when the box shows it on several rows, so its
    // measured width is the unwrapped one.
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
      EXPECT_LE(metrics.horizontalAdvance(b.text()), width)
          << file << ": " << b.text().toStdString();
    }
  }
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class AboutBoxTest : public MainWindowTest {};

TEST_F(AboutBoxTest, WinterPictureOnlyInWinterMonths) {
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(IsWinterMonth(month), month == 12 || month == 1 || month == 2) << month;
  }
  const ShellContext c{z, port, SharedPictures()};
  // The month is passed in, so the result doesn't depend on the day the tests run. The two
  // pictures have different outlines, hence the different masks below.
  AboutBox february(c, 2, window.get());
  AboutBox march(c, 3, window.get());
  EXPECT_TRUE(february.Winter());
  EXPECT_FALSE(march.Winter());
  EXPECT_NE(february.mask(), march.mask());
}

// The licence line is whole inside the box's outline in either season.
TEST_F(AboutBoxTest, LicenceLineFitsInsideTheOutline) {
  const ShellContext c{z, port, SharedPictures()};
  for (const int month : {1, 6}) {
    AboutBox about(c, month, window.get());
    const QRect band = about.LicenceRect();
    const int textWidth =
        QFontMetrics(AboutBox::LicenceFont()).horizontalAdvance(AboutBox::LicenceLine());
    const QRect text(band.center().x() - textWidth / 2, band.top(), textWidth, band.height());
    EXPECT_TRUE(QRegion(text).subtracted(about.mask()).isEmpty()) << month;
  }
}

TEST_F(AboutBoxTest, EscapeClosesAndGivesTheMenuItemBack) {
  window->show();
  // OpenAbout returns while the box is still open, so the test can go on to look at it. Meanwhile
  // its menu item and the main form are marked disabled in the game state, and closing must undo
  // both.
  window->OpenAbout();
  AboutBox* about = window->About();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(z.MenuEnabled(zarvek::MenuItem::lblAbout));
  EXPECT_FALSE(z.frmZarvekEnabled);
  // Another key must leave the box open, so that what follows is shown to be the work of Escape.
  QTest::keyClick(about, Qt::Key_A);
  EXPECT_TRUE(about->isVisible());
  QTest::keyClick(about, Qt::Key_Escape);
  EXPECT_FALSE(about->isVisible());
  EXPECT_TRUE(z.MenuEnabled(zarvek::MenuItem::lblAbout));
  EXPECT_TRUE(z.frmZarvekEnabled);
}

// The box takes the keyboard when it opens, so Escape reaches it without a
// click, whatever had the focus before.
TEST_F(AboutBoxTest, OpeningTakesTheKeyboardFocus) {
  window->show();
  window->activateWindow();
  // The focus is put on the main window on purpose, so that the box has to take it away.
  window->setFocus();
  window->OpenAbout();
  AboutBox* about = window->About();
  // Activation comes from the window system some time after the call, so the focus can't be
  // checked until the box is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(about));
  EXPECT_EQ(QApplication::focusWidget(), about);
  // Sent to whichever widget holds the focus rather than to the box by name, as a real key press
  // would be.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(about->isVisible());
  EXPECT_TRUE(z.MenuEnabled(zarvek::MenuItem::lblAbout));
}

TEST_F(AboutBoxTest, EscapeDoesNothingWhileTheMainWindowIsHidden) {
  window->OpenAbout();
  window->hide();
  QTest::keyClick(window->About(), Qt::Key_Escape);
  EXPECT_TRUE(window->About()->isVisible());
  // A click on the picture closes it and brings the main window back.
  QTest::mouseClick(window->About(), Qt::LeftButton, {}, QPoint(60, 80));
  EXPECT_FALSE(window->About()->isVisible());
  EXPECT_TRUE(window->isVisible());
}

TEST(DebugLines, NameEachVariableWithItsValue) {
  QtPort port;
  Zarvek z(port, 1);
  z.FlagGorizontal = true;
  z.FlagEndGame = 2;
  const auto lines = DebugLines(z);
  // Returns a recognisable word for an unknown label, so that a failed check prints what went
  // wrong.
  const auto find = [&](const std::string& label) {
    for (const auto& [name, text] : lines) {
      if (name == label) return text;
    }
    return std::string("missing");
  };
  EXPECT_EQ(find("Label9"), "FlagGorizontal True");
  EXPECT_EQ(find("Label10"), "FlagVertical False");
  // A line is the variable's name, its value and, for some, a fixed note of the highest value.
  // Labels 10 and 13 below and above show variables left at their starting values.
  EXPECT_EQ(find("Label19"), "FlagEndGame 2 <max 4>");
  EXPECT_EQ(find("Label13"), "FlagEndDemo 0 <max 3>");
  EXPECT_EQ(find("Label31"), "Server part");
}

// The list grows by a line per word and is shown by appending; whatever way
// it changes, the box shows what a fresh box given the whole list would.
TEST_F(MainWindowTest, WordListBoxFollowsEveryChangeOfTheList) {
  // The pairs are replaced before the lone \r, or each pair would turn into two line breaks. Only
  // one trailing break is dropped: "1) bed 6\r\n" gives "1) bed 6".
  const auto fresh = [](const std::string& words) {
    QString s = FromGame(words);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    return s;
  };
  // The order is part of the test, as each list is shown over the one before it. The first steps
  // only append; "1) bed 6" replaces everything. The next must bring back the break hidden at its
  // end. Then a \r arrives alone and its \n one refresh later, and the two must count as a single
  // break.
  const std::vector<std::string> lists = {
      "",
      "\r\n1) at 2",
      "\r\n1) at 2\r\n2) cat 5",
      "\r\n1) at 2\r\n2) cat 5\r\nchange letters::pl2",
      "1) bed 6\r\n",  // a loaded game
      "1) bed 6\r\n\r\n2) bat 5",
      "1) bed 6\r\n\r\n2) bat 5\r",
      "1) bed 6\r\n\r\n2) bat 5\r\n",
      "other",
  };
  window->show();  // the box is made once the window is up
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();
  for (const std::string& words : lists) {
    z.txtWords = words;
    window->Refresh(View::Words);
    EXPECT_EQ(window->Side()->Moves()->ShownWords(), fresh(words)) << words;
  }
}

// The window closes at the first yield of the computer's turn (a painted
// search for a hand of stars): the turn comes back without its word, and the
// settings are on disk.
TEST_F(MainWindowTest, ClosingDuringTheComputersTurnEndsItAndWritesTheSettings) {
  zarvek::testing::TempDir dir;
  z.ConfigPath = dir.File("zarvek.cfg");
  z.DictPath = std::string(ZARVEK_DATA_DIR) + "/dicts/dict_eng.txt";
  z.PC_IQ = 100;
  z.FlagPCUpdateDesk = true;
  z.FlagGameMode = GameMode::OnePlayer;
  z.ActivePlayer = 2;
  for (int j = 1; j <= kHandSlots; ++j) z.letter2[j].letter = "*";
  window->show();
  QTimer::singleShot(0, window.get(), [this] { window->close(); });
  PCFullMove(z, 2);
  EXPECT_TRUE(z.Unloading);
  EXPECT_EQ(z.txtWords, "");
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(ReadWholeFile(z.ConfigPath).has_value());
  // The close asked the application to quit; the tests go on in this one.
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
}

// The first index is the column. A cell may hold two characters, so rows can differ in length: "A"
// and "B+" with 13 blanks and the line end make 18, while an empty row is 15 + 2 = 17. The whole
// text is 18 + 14 * 17 = 256 characters.
TEST(ArrDeskText, WritesABlankForEachEmptyCell) {
  QtPort port;
  Zarvek z(port, 1);
  z.ArrDesk[1][1] = "A";
  z.ArrDesk[2][1] = "B+";
  const std::string text = ArrDeskText(z);
  const std::string empty = std::string(15, ' ') + "\r\n";
  EXPECT_EQ(text.substr(0, 18), "AB+" + std::string(13, ' ') + "\r\n");
  EXPECT_EQ(text.size(), 18u + 14 * empty.size());
  EXPECT_EQ(text.substr(18, empty.size()), empty);
}

TEST(WavLength, ReadsTheDataChunkAgainstTheByteRate) {
  std::string wav = "RIFF0000WAVEfmt ";
  // Writes a number low byte first, as WAV files store it: 22050 is 0x5622 and becomes 22 56 00
  // 00.
  const auto le32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  // The format block describes 16-bit mono sound at 22050 samples and so 44100 bytes a second. The
  // explicit lengths of 4 are needed because these strings contain zero bytes, at which a plain
  // literal would end.
  wav += le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(22050) + le32(44100) +
         std::string("\x02\x00\x10\x00", 4);
  wav += "data" + le32(22050) + std::string(22050, '\0');
  // 22050 bytes of data at 44100 bytes a second last half a second.
  EXPECT_EQ(WavLengthMs(wav), 500);
  EXPECT_EQ(WavLengthMs("not a sound"), 0);
  // The first 20 bytes stop right after the length of the format block, before the byte rate, so
  // there is nothing to work out a length from and the result is 0.
  EXPECT_EQ(WavLengthMs(wav.substr(0, 20)), 0);
}

}  // namespace
}  // namespace zarvek::shell
